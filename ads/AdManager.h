#pragma once
// The ad scheduler on the ad object, kept across scenes beside its two adapters
// (AdmobController for the general network, SuperAwesomeScript for the kid-safe one).
//
// It counts ad points ("QUESTIONOVER") and scene points ("OnSceneOver") and remembers the
// internet probe's last answer ("OnNetWorkCheck"). Full-screen adverts are tried only at a scene
// change that brings the scene points to their threshold: the draw picks a network by weight and
// shows its advert when one is loaded, else asks for one and tries again at the next scene
// change. Ad points reaching their threshold only mark an advert due. 0.3 s after a full-screen
// advert closes the music comes back (when on), a game scene gets a fresh question, the points
// are reset and the banner shows again.
//
// At start it fetches the advertising configuration (AdConfiguration) once from `url`, caches
// it as "JsonFile.json" in the data folder under the version preference "jsonversion", applies
// it, and 1 s later starts the banner and the first interstitial load. A document that cannot
// be fetched or fails its check leaves the values set on the object.
//
// The scheduler and the adapters meet through the static events below (raised by the scheduler)
// and those of the adapters (heard by the scheduler), and a few direct calls.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/message/Event.h"
#include "platform/web/JsonNode.h"

namespace engine {
class HttpRequest;
}

namespace ads {

class AdManager : public engine::Component {
  public:
    using AdController = engine::Event<>;
    using AdmobControllerDelegate = engine::Event<>;
    using SADelegate = engine::Event<>;

    static AdController& InitAds();
    static AdmobControllerDelegate& StartBanners();
    static AdmobControllerDelegate& LoadAdmobInterstitual();
    static AdmobControllerDelegate& ShowAdmobInterstitual();
    static SADelegate& SuperAStartBanners();
    static SADelegate& ShowSuperAInterstitual();
    static SADelegate& ShowSuperAVideo();
    static SADelegate& LoadSuperAVideo();
    static SADelegate& LoadSuperAInterstitual();

    // The single instance; null when none is alive.
    static AdManager* Instance();

    static constexpr const char* kCacheFileName = "JsonFile.json";
    static constexpr float kSetupDelaySeconds = 1.0f;
    static constexpr float kResumeDelaySeconds = 0.3f;

    int AdmobWeight = 50;
    int SuperAVideoWeight = 25;
    int SuperAIntertitialWeight = 25;
    int numberOfActivitiesBetweenAds = 5;
    int numberOfScenesBetweenAds = 3;
    std::string url;
    std::string jsonVersion;
    bool admobBanner = true;
    bool saBanner = false;
    bool isAdsReady = false;
    std::string JsonString;
    engine::JsonNode itemData;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

    void OnQuestionOver(float points);
    void OnSceneOver(float points);
    void OnNetWorkCheck(bool available);

    // The draw: true when a full-screen advert was shown through its band.
    bool OnCheckAds();
    void OnAdsWasClosed();
    void OnGobackBanner();
    void AdmobBannerNotLoaded();
    void AdmobInterstitualNotLoaded();
    void SAVideoAdsNotLoaded();
    void SAInterstitualAdsNotLoaded();
    void loadAllInterstituals();

    // Timed routines.
    engine::Routine delayBackAudio();
    engine::Routine OnCheckUpdate();
    engine::Routine OnStartJson();
    engine::Routine DelaySetup();
    // Applies the checked document in itemData.
    void OnDoneLoadedJson();

    int randomAd() const { return randomAd_; }
    float adPoints() const { return adPoints_; }
    float scenePoints() const { return scenePoints_; }
    bool isNetworkAvail() const { return IsNetworkAvail_; }
    // The draw's generator, half-open range like engine::Random::range (tests inject one).
    void setRandomSource(std::function<int(int, int)> source) { random_ = std::move(source); }

    // The cache file: the data folder + kCacheFileName.
    static std::string cacheFilePath();

  private:
    static engine::Ref<AdManager>& instanceSlot();
    // One GET of `url`, body capped; null when `url` is empty.
    std::shared_ptr<engine::HttpRequest> fetch();
    static bool succeeded(const engine::HttpRequest& request);
    // Writes the body to the cache file; false (logged) when it could not be put in place.
    bool writeCache(const std::string& body);
    // Parses and checks `text` into itemData; false (logged) when refused.
    bool takeDocument(const std::string& text, const char* from);
    void hideBanner();

    int randomAd_ = 0;
    float adPoints_ = 0;
    float scenePoints_ = 0;
    bool IsNetworkAvail_ = false;
    bool claimed_ = false;
    std::function<int(int, int)> random_;
    std::shared_ptr<engine::HttpRequest> request_;
    std::array<int, 3> messageListeners_{};
    std::array<int, 4> eventHandlers_{};
};

}  // namespace ads
