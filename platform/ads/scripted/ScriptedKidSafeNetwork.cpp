/*
 * Records the calls made on fake kid-safe adverts and plays back events that a test chooses.
 * Banners get a new record each, while the interstitial and the video keep one record apiece for
 * the network's whole life. The event methods all go through deliver, which queues a call to
 * whatever callback the record holds when the queue runs. Loading or playing an advert triggers no
 * event by itself.
 */
#include "platform/ads/scripted/ScriptedKidSafeNetwork.h"

#include <utility>

#include "platform/ads/AdNotifications.h"

namespace engine::ads {
namespace {

using BannerRecord = ScriptedKidSafeNetwork::BannerRecord;
using FullScreenRecord = ScriptedKidSafeNetwork::FullScreenRecord;

class Banner : public KidSafeBanner {
  public:
    explicit Banner(std::shared_ptr<BannerRecord> record) : record_(std::move(record)) {}
    ~Banner() override {
        record_->destroyed = true;
        // Events are queued under the network's token, not the banner's, so they outlive the
        // banner; emptying the callback is what makes them do nothing.
        record_->callback = {};
    }
    void enableTestMode() override { record_->testMode = true; }
    void setConfigurationProduction() override { record_->production = true; }
    void setCallback(KidSafeCallback callback) override {
        // Installing an empty callback, which removes the current one, counts as well.
        ++record_->callbackInstalls;
        record_->callback = std::move(callback);
    }
    void load(int placementId) override { record_->loads.push_back(placementId); }
    // Loading doesn't change this answer; it stays false until the test sets the flag.
    bool hasAdAvailable() const override { return record_->available; }
    void play() override { ++record_->plays; }
    void close() override { ++record_->closes; }

  private:
    std::shared_ptr<BannerRecord> record_;
};

class FullScreen : public KidSafeFullScreenAd {
  public:
    explicit FullScreen(std::shared_ptr<FullScreenRecord> record) : record_(std::move(record)) {}
    void enableTestMode() override { record_->testMode = true; }
    void setOrientationLandscape() override { record_->landscape = true; }
    void enableCloseButton() override { record_->closeButton = true; }
    void setCallback(KidSafeCallback callback) override {
        ++record_->callbackInstalls;
        record_->callback = std::move(callback);
    }
    void load(int placementId) override { record_->loads.push_back(placementId); }
    void play(int placementId) override { record_->plays.push_back(placementId); }

  private:
    std::shared_ptr<FullScreenRecord> record_;
};

// The callback is passed by address so that one replaced between posting and delivery isn't
// called. That address lies inside the record, and keep holds the record alive until the closure
// is gone.
void deliver(std::weak_ptr<const void> alive, std::shared_ptr<void> keep, KidSafeCallback* callback,
             int placementId, int event) {
    AdNotifications::post(std::move(alive), [keep, callback, placementId, event] {
        if (*callback) (*callback)(placementId, event);
    });
}

}  // namespace

// Members are initialised in the order the header declares them, so the records must stay declared
// above the two adverts that receive them here.
ScriptedKidSafeNetwork::ScriptedKidSafeNetwork()
    : interstitialRecord_(std::make_shared<FullScreenRecord>()),
      videoRecord_(std::make_shared<FullScreenRecord>()),
      interstitial_(std::make_unique<FullScreen>(interstitialRecord_)),
      video_(std::make_unique<FullScreen>(videoRecord_)) {}

ScriptedKidSafeNetwork::~ScriptedKidSafeNetwork() = default;

std::unique_ptr<KidSafeBanner> ScriptedKidSafeNetwork::createBanner() {
    auto record = std::make_shared<BannerRecord>();
    banners_.push_back(record);
    return std::make_unique<Banner>(record);
}

KidSafeFullScreenAd& ScriptedKidSafeNetwork::interstitial() {
    return *interstitial_;
}

KidSafeFullScreenAd& ScriptedKidSafeNetwork::video() {
    return *video_;
}

void ScriptedKidSafeNetwork::bannerEvent(int placementId, int event) {
    auto record = banners_.empty() ? nullptr : banners_.back();
    // Only the newest banner is considered: once it is destroyed nothing is posted, even if an
    // earlier one still lives.
    if (!record || record->destroyed) return;
    deliver(alive_, record, &record->callback, placementId, event);
}

void ScriptedKidSafeNetwork::interstitialEvent(int placementId, int event) {
    // The code is passed through unchecked: interstitialEvent(7, KidSafeEvent::adClosed) reaches
    // the callback as (7, 8). Events still queued when the network is destroyed are dropped with
    // its token.
    deliver(alive_, interstitialRecord_, &interstitialRecord_->callback, placementId, event);
}

void ScriptedKidSafeNetwork::videoEvent(int placementId, int event) {
    deliver(alive_, videoRecord_, &videoRecord_->callback, placementId, event);
}

}  // namespace engine::ads
