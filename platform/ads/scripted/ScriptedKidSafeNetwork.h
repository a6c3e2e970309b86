#pragma once
// A scripted kid-safe ad network for tests: records the banners made and every call on them and
// on the one interstitial and one video, and lets a test raise their callbacks with any event
// code. Callbacks go through AdNotifications like a real client's (delivered at the next frame,
// on the main thread) and reach only the callback installed at the moment of delivery.
#include <memory>
#include <vector>

#include "platform/ads/KidSafeAdNetwork.h"

namespace engine::ads {

class ScriptedKidSafeNetwork : public KidSafeAdNetwork {
  public:
    struct BannerRecord {
        bool testMode = false;
        bool production = false;
        int callbackInstalls = 0;
        KidSafeCallback callback;
        std::vector<int> loads;
        int plays = 0;
        int closes = 0;
        bool available = false;  // what hasAdAvailable answers; set by the test
        bool destroyed = false;
    };
    struct FullScreenRecord {
        bool testMode = false;
        bool landscape = false;
        bool closeButton = false;
        int callbackInstalls = 0;
        KidSafeCallback callback;
        std::vector<int> loads;
        std::vector<int> plays;
    };

    ScriptedKidSafeNetwork();
    ~ScriptedKidSafeNetwork() override;

    std::unique_ptr<KidSafeBanner> createBanner() override;
    KidSafeFullScreenAd& interstitial() override;
    KidSafeFullScreenAd& video() override;

    const std::vector<std::shared_ptr<BannerRecord>>& banners() const { return banners_; }
    BannerRecord* banner() const { return banners_.empty() ? nullptr : banners_.back().get(); }
    FullScreenRecord& interstitialRecord() { return *interstitialRecord_; }
    FullScreenRecord& videoRecord() { return *videoRecord_; }

    // Callbacks delivered at the next frame: of the last banner, the interstitial, the video.
    void bannerEvent(int placementId, int event);
    void interstitialEvent(int placementId, int event);
    void videoEvent(int placementId, int event);

  private:
    std::vector<std::shared_ptr<BannerRecord>> banners_;
    std::vector<std::shared_ptr<int>> bannerAlive_;
    std::shared_ptr<FullScreenRecord> interstitialRecord_;
    std::shared_ptr<FullScreenRecord> videoRecord_;
    std::unique_ptr<KidSafeFullScreenAd> interstitial_;
    std::unique_ptr<KidSafeFullScreenAd> video_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::ads
