/*
 * Creates fake banners and interstitials that write each call into a record instead of showing
 * anything. The network and the fake share that record: the game drives the fake while a test
 * reads the record. In the other direction, the network's notification methods take the newest
 * record and post a closure that raises the event on the fake behind it. Nothing is raised by load
 * or show themselves.
 */
#include "platform/ads/scripted/ScriptedGeneralNetwork.h"

#include <utility>

#include "platform/ads/AdNotifications.h"

namespace engine::ads {
namespace {

class Banner : public BannerView {
  public:
    explicit Banner(std::shared_ptr<ScriptedGeneralNetwork::BannerRecord> record)
        : record_(std::move(record)) {
        record_->view = this;
        // Gives the record a weak view of the token, so notifications can be tied to this banner's
        // life without prolonging it.
        record_->alive = alive_;
    }
    ~Banner() override {
        // The network still owns the record after this, so a test can read the counts of a banner
        // that is gone.
        record_->destroyed = true;
        record_->view = nullptr;
    }
    void load(const AdRequest& request) override { record_->loads.push_back(request); }
    void show() override {
        ++record_->shows;
        record_->visible = true;
    }
    void hide() override {
        ++record_->hides;
        record_->visible = false;
    }

  private:
    std::shared_ptr<ScriptedGeneralNetwork::BannerRecord> record_;
    // Only its lifetime matters: it dies with the banner, and notifications still queued under it
    // are then dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class Interstitial : public InterstitialAd {
  public:
    explicit Interstitial(std::shared_ptr<ScriptedGeneralNetwork::InterstitialRecord> record)
        : record_(std::move(record)) {
        record_->ad = this;
        record_->alive = alive_;
    }
    ~Interstitial() override {
        record_->destroyed = true;
        record_->ad = nullptr;
    }
    void load(const AdRequest& request) override { record_->loads.push_back(request); }
    // Counted even when nothing was loaded; the test decides when the advert closes by calling
    // interstitialClosed.
    void show() override { ++record_->shows; }

  private:
    std::shared_ptr<ScriptedGeneralNetwork::InterstitialRecord> record_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

std::unique_ptr<BannerView> ScriptedGeneralNetwork::createBanner(const std::string& unitId,
                                                                 BannerSize size,
                                                                 BannerPosition position) {
    auto record = std::make_shared<BannerRecord>();
    record->unitId = unitId;
    record->size = size;
    record->position = position;
    banners_.push_back(record);
    return std::make_unique<Banner>(record);
}

std::unique_ptr<InterstitialAd> ScriptedGeneralNetwork::createInterstitial(
    const std::string& unitId) {
    auto record = std::make_shared<InterstitialRecord>();
    record->unitId = unitId;
    interstitials_.push_back(record);
    return std::make_unique<Interstitial>(record);
}

void ScriptedGeneralNetwork::bannerLoaded() {
    if (auto* r = banner()) {
        // The raw pointer holds because the closure runs only while the token lives: the banner
        // then exists and co-owns the record. The target is fixed at posting, so a banner created
        // before the next frame doesn't receive this event.
        AdNotifications::post(r->alive, [r] { r->view->loaded.raise(); });
    }
}

void ScriptedGeneralNetwork::bannerFailed(std::string message) {
    if (auto* r = banner()) {
        // The message is copied into the closure, since this call has returned by the time it is
        // raised.
        AdNotifications::post(r->alive, [r, message] { r->view->failedToLoad.raise(message); });
    }
}

void ScriptedGeneralNetwork::interstitialLoaded() {
    if (auto* r = interstitial()) {
        AdNotifications::post(r->alive, [r] { r->ad->loaded.raise(); });
    }
}

void ScriptedGeneralNetwork::interstitialFailed(std::string message) {
    if (auto* r = interstitial()) {
        AdNotifications::post(r->alive, [r, message] { r->ad->failedToLoad.raise(message); });
    }
}

void ScriptedGeneralNetwork::interstitialClosed() {
    // With no interstitial made yet, nothing is posted.
    if (auto* r = interstitial()) {
        AdNotifications::post(r->alive, [r] { r->ad->closed.raise(); });
    }
}

}  // namespace engine::ads
