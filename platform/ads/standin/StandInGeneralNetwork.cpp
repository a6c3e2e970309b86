/*
 * Stands in for an ad network: the factory methods hand out a banner and an interstitial, both
 * given the network's fill setting. A load posts a delayed callback that sets loaded_ and raises
 * the loaded event, and nothing is drawn before that flag is set. The posted callbacks capture a
 * bare this, so each is posted along with the alive_ token, which expires with the object.
 */
#include "platform/ads/standin/StandInGeneralNetwork.h"

#include <memory>

#include "platform/ads/AdNotifications.h"
#include "platform/ads/standin/PlaceholderAdView.h"

namespace engine::ads {
namespace {

class StandInBanner : public BannerView {
  public:
    explicit StandInBanner(bool fills) : fills_(fills) {}
    ~StandInBanner() override { PlaceholderAdView::remove(drawing_); }

    void load(const AdRequest&) override {
        if (!fills_) return;
        AdNotifications::post(
            alive_,
            [this] {
                loaded_ = true;
                refresh();
                loaded.raise();
            },
            StandInGeneralNetwork::kFillDelaySeconds);
    }
    void show() override {
        shown_ = true;
        refresh();
    }
    void hide() override {
        shown_ = false;
        refresh();
    }

  private:
    // show() and the answer to a load can come in either order, so both end here. A show() right
    // after load() draws nothing until the answer arrives 2 seconds later, and the !drawing_ check
    // keeps a repeated show() from adding a second banner.
    void refresh() {
        const bool visible = loaded_ && shown_;
        if (visible && !drawing_) drawing_ = PlaceholderAdView::showBanner("general");
        if (!visible) PlaceholderAdView::remove(drawing_);
    }

    bool fills_;
    bool loaded_ = false;
    bool shown_ = false;
    Ref<GameObject> drawing_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class StandInInterstitial : public InterstitialAd {
  public:
    explicit StandInInterstitial(bool fills) : fills_(fills) {}
    ~StandInInterstitial() override { PlaceholderAdView::remove(drawing_); }

    void load(const AdRequest&) override {
        if (!fills_) return;
        AdNotifications::post(
            alive_,
            [this] {
                loaded_ = true;
                loaded.raise();
            },
            StandInGeneralNetwork::kFillDelaySeconds);
    }
    void show() override {
        // One load is good for one show: loaded_ is cleared below, so the next show needs a new
        // load. A call made while drawing_ is set leaves loaded_ as it was.
        if (!loaded_ || drawing_) return;
        loaded_ = false;
        // The drawing keeps the close lambda, so it gets a weak token. A shared copy would hold
        // the token alive after the interstitial is destroyed.
        std::weak_ptr<int> alive = alive_;
        drawing_ = PlaceholderAdView::showFullScreen("general", "interstitial", [this, alive] {
            AdNotifications::post(alive, [this] { closed.raise(); });
        });
    }

  private:
    bool fills_;
    bool loaded_ = false;
    Ref<GameObject> drawing_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

// Unit id, size and position are ignored, so every banner made here draws alike.
std::unique_ptr<BannerView> StandInGeneralNetwork::createBanner(const std::string&, BannerSize,
                                                                BannerPosition) {
    return std::make_unique<StandInBanner>(fills_);
}

std::unique_ptr<InterstitialAd> StandInGeneralNetwork::createInterstitial(const std::string&) {
    return std::make_unique<StandInInterstitial>(fills_);
}

}  // namespace engine::ads
