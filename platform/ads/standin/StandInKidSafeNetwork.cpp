/*
 * Stands in for the kid-safe network, reporting each event with its placement id through one
 * callback per ad object. Banners are created per call and belong to the caller, while the
 * interstitial and the video are made once with the network and handed out by reference, so those
 * references end with the network. Delayed answers and close reports capture this and travel with
 * the alive_ token, which expires with the ad.
 */
#include "platform/ads/standin/StandInKidSafeNetwork.h"

#include <set>
#include <string>
#include <utility>

#include "platform/ads/AdNotifications.h"
#include "platform/ads/standin/PlaceholderAdView.h"

namespace engine::ads {
namespace {

// Keeps a single available flag whatever the placement. Neither play() nor close() clears it, so a
// banner loaded once can be closed and played again without another load.
class StandInBanner : public KidSafeBanner {
  public:
    explicit StandInBanner(bool fills) : fills_(fills) {}
    ~StandInBanner() override { PlaceholderAdView::remove(drawing_); }

    void enableTestMode() override {}
    void setConfigurationProduction() override {}
    void setCallback(KidSafeCallback callback) override { callback_ = std::move(callback); }
    void load(int placementId) override {
        if (!fills_) return;
        AdNotifications::post(
            alive_,
            [this, placementId] {
                available_ = true;
                // The callback is looked up when the answer arrives, so one set after load() still
                // hears about it.
                if (callback_) callback_(placementId, KidSafeEvent::adLoaded);
            },
            StandInKidSafeNetwork::kFillDelaySeconds);
    }
    bool hasAdAvailable() const override { return available_; }
    void play() override {
        if (available_ && !drawing_) drawing_ = PlaceholderAdView::showBanner("kid-safe");
    }
    void close() override { PlaceholderAdView::remove(drawing_); }

  private:
    bool fills_;
    bool available_ = false;
    KidSafeCallback callback_;
    Ref<GameObject> drawing_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Serves both the interstitial and the video; kind_ only changes the name on the drawing. Unlike
// the banner it tracks loads by placement and uses each one up on play.
class StandInFullScreen : public KidSafeFullScreenAd {
  public:
    StandInFullScreen(bool fills, std::string kind) : fills_(fills), kind_(std::move(kind)) {}
    ~StandInFullScreen() override { PlaceholderAdView::remove(drawing_); }

    void enableTestMode() override {}
    void setOrientationLandscape() override {}
    void enableCloseButton() override {}
    void setCallback(KidSafeCallback callback) override { callback_ = std::move(callback); }
    void load(int placementId) override {
        if (!fills_) return;
        AdNotifications::post(
            alive_,
            [this, placementId] {
                // A set holds a placement once, so two loads of placement 7 before a play report
                // adLoaded twice but allow a single play.
                loaded_.insert(placementId);
                notify(placementId, KidSafeEvent::adLoaded);
            },
            StandInKidSafeNetwork::kFillDelaySeconds);
    }
    void play(int placementId) override {
        // erase() both tests and consumes the load. After one load of placement 7, the first
        // play(7) erases one entry and goes on; a second play(7) erases none and reports
        // adFailedToShow.
        if (loaded_.erase(placementId) == 0 || drawing_) {
            post(placementId, KidSafeEvent::adFailedToShow);
            return;
        }
        std::weak_ptr<int> alive = alive_;
        // placementId is captured by value, so adClosed names the placement that was played even
        // if others are loaded in the meantime.
        drawing_ = PlaceholderAdView::showFullScreen("kid-safe", kind_, [this, alive, placementId] {
            AdNotifications::post(
                alive, [this, placementId] { notify(placementId, KidSafeEvent::adClosed); });
        });
        post(placementId, KidSafeEvent::adShown);
    }

  private:
    // The callback may not have been set, and calling an empty std::function throws.
    void notify(int placementId, int event) {
        if (callback_) callback_(placementId, event);
    }
    void post(int placementId, int event) {
        AdNotifications::post(alive_, [this, placementId, event] { notify(placementId, event); });
    }

    bool fills_;
    std::string kind_;
    std::set<int> loaded_;
    KidSafeCallback callback_;
    Ref<GameObject> drawing_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

StandInKidSafeNetwork::StandInKidSafeNetwork(bool fills)
    : fills_(fills),
      interstitial_(std::make_unique<StandInFullScreen>(fills, "interstitial")),
      video_(std::make_unique<StandInFullScreen>(fills, "video")) {}

StandInKidSafeNetwork::~StandInKidSafeNetwork() = default;

std::unique_ptr<KidSafeBanner> StandInKidSafeNetwork::createBanner() {
    return std::make_unique<StandInBanner>(fills_);
}

KidSafeFullScreenAd& StandInKidSafeNetwork::interstitial() {
    return *interstitial_;
}

KidSafeFullScreenAd& StandInKidSafeNetwork::video() {
    return *video_;
}

}  // namespace engine::ads
