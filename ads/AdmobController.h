#pragma once
// The general ad network's adapter on the ad object: one banner view at the bottom of the screen
// and one interstitial, both asking for content rated for general audiences
// ("max_ad_content_rating" = "G" on every request).
//
// It answers the scheduler's events (InitAds: load the banner; StartBanners: allow and show it;
// LoadAdmobInterstitual; ShowAdmobInterstitual) and tells the scheduler through its own
// (InterstitualNotLoaded, BannerNotLoaded, AdsClosed). The music stops while its interstitial
// shows; the scheduler brings it back. When its object is destroyed it detaches from the client
// and destroys the view and the interstitial, so no notification can reach it afterwards.
#include <array>
#include <memory>
#include <string>

#include "platform/ads/GeneralAdNetwork.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/message/Event.h"

namespace ads {

class AdmobController : public engine::Component {
  public:
    using AdmobReturn = engine::Event<>;
    static AdmobReturn& InterstitualNotLoaded();
    static AdmobReturn& BannerNotLoaded();
    static AdmobReturn& AdsClosed();

    static constexpr const char* kContentRatingKey = "max_ad_content_rating";
    static constexpr const char* kContentRating = "G";
    static constexpr float kReloadAfterShowSeconds = 3.0f;

    std::string admobAndroidBanner;
    std::string admobAndroidInterstitual;
    bool admobInterstitualReceived = false;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void OnSetupAdmob();
    void HandleInitAds();
    void HandleStartBanners();
    void HandleLoadAdmobInterstitual();
    void HandleShowAdmobInterstitual();
    void HandleBannerLoaded();
    void HandleBannerFailToLoad(const std::string& message);
    void HandleinterstitialReceivedAdEvent();
    void HandleinterstitialFailReceivedAdEvent(const std::string& message);
    void OnInterstitialClosedHandler();
    void OnTempHideBanner();
    void OnTempShowBanner();
    engine::Routine callLoadInterstitual();

    bool canStartBanner() const { return canStartBanner_; }

  private:
    void detachClient();

    bool canStartBanner_ = false;
    engine::ads::AdRequest request_Banner;
    engine::ads::AdRequest request_Interstitial;
    std::shared_ptr<engine::ads::GeneralAdNetwork> network_;
    std::unique_ptr<engine::ads::BannerView> bannerView;
    std::unique_ptr<engine::ads::InterstitialAd> interstitial;
    bool isSetup = false;
    std::array<int, 4> schedulerHandlers_{};
    std::array<int, 5> clientHandlers_{};
};

}  // namespace ads
