#pragma once
// A scripted general ad network for tests: records every view and interstitial made, with the
// requests they were loaded with and their shows and hides, and lets a test raise their
// notifications. Notifications go through AdNotifications like a real client's, so they reach
// the game at the next frame, on the main thread, and never after their view is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/GeneralAdNetwork.h"

namespace engine::ads {

class ScriptedGeneralNetwork : public GeneralAdNetwork {
  public:
    struct BannerRecord {
        std::string unitId;
        BannerSize size = BannerSize::Smart;
        BannerPosition position = BannerPosition::Bottom;
        std::vector<AdRequest> loads;
        int shows = 0;
        int hides = 0;
        bool visible = false;  // shown and not hidden since
        bool destroyed = false;
        BannerView* view = nullptr;  // null once destroyed
        std::weak_ptr<int> alive;
    };
    struct InterstitialRecord {
        std::string unitId;
        std::vector<AdRequest> loads;
        int shows = 0;
        bool destroyed = false;
        InterstitialAd* ad = nullptr;  // null once destroyed
        std::weak_ptr<int> alive;
    };

    std::unique_ptr<BannerView> createBanner(const std::string& unitId, BannerSize size,
                                             BannerPosition position) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;

    const std::vector<std::shared_ptr<BannerRecord>>& banners() const { return banners_; }
    const std::vector<std::shared_ptr<InterstitialRecord>>& interstitials() const {
        return interstitials_;
    }
    // The last one made; a test fails cleanly (null) when none was.
    BannerRecord* banner() const { return banners_.empty() ? nullptr : banners_.back().get(); }
    InterstitialRecord* interstitial() const {
        return interstitials_.empty() ? nullptr : interstitials_.back().get();
    }

    // Notifications of the last banner and interstitial, delivered at the next frame.
    void bannerLoaded();
    void bannerFailed(std::string message);
    void interstitialLoaded();
    void interstitialFailed(std::string message);
    void interstitialClosed();

  private:
    std::vector<std::shared_ptr<BannerRecord>> banners_;
    std::vector<std::shared_ptr<InterstitialRecord>> interstitials_;
};

}  // namespace engine::ads
