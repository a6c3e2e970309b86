#pragma once
// The kid-safe ad network's adapter on the ad object: a banner, an interstitial and a video,
// each by placement id.
//
// It answers the scheduler's events (SuperAStartBanners, ShowSuperAInterstitual,
// ShowSuperAVideo, LoadSuperAVideo, LoadSuperAInterstitual), tells it through AdsClosed when a
// full-screen advert is over, and hides and brings back the banner around full-screen adverts.
// Interstitials and videos load only while the internet probe's last answer was true. One flag,
// canShowAds, says that either full-screen kind has loaded. The music stops while one plays.
//
// A failed load is tried again after a delay that doubles from kFirstRetrySeconds up to
// kMaxRetrySeconds and starts over once that kind loads. When its object is destroyed it removes
// its client callbacks and closes and drops its banner, so no callback can reach it afterwards.
#include <array>
#include <memory>

#include "platform/ads/KidSafeAdNetwork.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/message/Event.h"

namespace ads {

class SuperAwesomeScript : public engine::Component {
  public:
    using SAAdsReturn = engine::Event<>;
    static SAAdsReturn& AdsClosed();

    static constexpr float kFirstRetrySeconds = 2.0f;
    static constexpr float kMaxRetrySeconds = 120.0f;

    int placementIdBanner = 0;
    int placementIdInterstitial = 0;
    int placementIdVideo = 0;
    bool TestMode = true;
    bool canShowAds = false;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void OnLoadAll();
    void OnLoadBanner(bool ifFirst);
    void OnLoadDSAVideoAds();
    void OnLoadSAInterstitial();
    void ShowSuperABanner();
    void OnTEmpShowBannerAds();
    void OnTEmpHideBannerAds();
    void OnShowSuperAVideo();
    void ShowSuperAInterstitial();
    void OnNetWorkCheck(bool available);

    // The client callbacks.
    void bannerCallback(int placementId, int event);
    void videoCallback(int placementId, int event);
    void interstitialCallback(int placementId, int event);

    bool isNetworkAvail() const { return IsNetworkAvail; }

  private:
    enum class Kind { Video, Interstitial };
    struct Retry {
        float nextDelay = kFirstRetrySeconds;
    };

    engine::ads::KidSafeAdNetwork& network();
    engine::ads::KidSafeCallback guarded(void (SuperAwesomeScript::*callback)(int, int));
    // "reload" of the callback table: the same kind again, while online.
    void reload(Kind kind, int placementId);
    // A failed load: reload after the kind's growing delay (one wait at a time).
    void retryLater(Kind kind, int placementId);
    engine::Routine retryAfter(Kind kind, int placementId, float seconds);
    void fullScreenCallback(Kind kind, int placementId, int event);

    std::shared_ptr<engine::ads::KidSafeAdNetwork> network_;
    std::unique_ptr<engine::ads::KidSafeBanner> banner;
    bool IsNetworkAvail = false;
    std::array<Retry, 2> retries_{};
    std::array<int, 5> schedulerHandlers_{};
    int networkListener_ = 0;
};

}  // namespace ads
