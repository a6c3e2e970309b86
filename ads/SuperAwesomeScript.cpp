/*
 * Turns the scheduler's events into load and play calls on the kid-safe client, and the client's
 * answers into flag changes, reloads and AdsClosed. onEnable attaches the handlers and configures
 * the adverts, onDisable detaches them in the same order, and onDestroy cuts the client loose.
 * Video and interstitial answers meet in fullScreenCallback, which keeps canShowAds and a separate
 * retry delay for each kind. The banner goes its own way: it is loaded on request and plays itself
 * once loaded.
 */
#include "ads/SuperAwesomeScript.h"

#include <algorithm>
#include <string>

#include "ads/AdManager.h"
#include "ads/MusicAccess.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdNotifications.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"
#include "shell/menus/SceneObjects.h"

namespace ads {
namespace {

using engine::ads::KidSafeEvent::adClosed;
using engine::ads::KidSafeEvent::adFailedToLoad;
using engine::ads::KidSafeEvent::adFailedToShow;
using engine::ads::KidSafeEvent::adLoaded;
using engine::ads::KidSafeEvent::adShown;

// The event number is the index into the table: 0 gives "adLoaded", 8 gives "adClosed", while -1
// and 9 give "unknown event". The order of the names must therefore match the client's event
// numbers.
const char* eventName(int event) {
    static constexpr std::array<const char*, 9> kNames = {
        "adLoaded",       "adEmpty",   "adFailedToLoad", "adAlreadyLoaded", "adShown",
        "adFailedToShow", "adClicked", "adEnded",        "adClosed"};
    if (event < 0 || static_cast<std::size_t>(event) >= kNames.size()) return "unknown event";
    return kNames.at(static_cast<std::size_t>(event));
}

}  // namespace

// The event is created on the first call and shared by all instances, so a listener can attach
// before any adapter exists.
SuperAwesomeScript::SAAdsReturn& SuperAwesomeScript::AdsClosed() {
    static SAAdsReturn event;
    return event;
}

// Fetches the client on first use and holds it until onDestroy. A set network_ therefore also
// tells onDestroy that there may be callbacks to clear.
engine::ads::KidSafeAdNetwork& SuperAwesomeScript::network() {
    if (!network_) network_ = engine::ads::AdNetworks::kidSafe();
    return *network_;
}

// Binds a member function to this object for the client. A call that comes after the object is
// gone finds an empty reference and does nothing, where a captured plain pointer would dangle.
engine::ads::KidSafeCallback SuperAwesomeScript::guarded(
    void (SuperAwesomeScript::*callback)(int, int)) {
    // The weak reference stands guard as well as the removal at destruction.
    return [self = refAs<SuperAwesomeScript>(), callback](int placementId, int event) {
        if (SuperAwesomeScript* s = self.get()) (s->*callback)(placementId, event);
    };
}

void SuperAwesomeScript::onEnable() {
    engine::World::current().system<engine::ads::AdNotificationPump>();
    networkListener_ = engine::MessageDispatcher::get().listen<bool>(
        std::string(shell::messages::kNetWorkCheck), [this](bool b) { OnNetWorkCheck(b); }, this);
    // onDisable detaches by position, so entry 0 must stay the SuperAStartBanners handler, entry 4
    // the LoadSuperAInterstitual one, and so on. Adding or moving an entry means changing both
    // places.
    schedulerHandlers_ = {
        AdManager::SuperAStartBanners().attach([this] { ShowSuperABanner(); }),
        AdManager::ShowSuperAInterstitual().attach([this] { ShowSuperAInterstitial(); }),
        AdManager::ShowSuperAVideo().attach([this] { OnShowSuperAVideo(); }),
        AdManager::LoadSuperAVideo().attach([this] { OnLoadDSAVideoAds(); }),
        AdManager::LoadSuperAInterstitual().attach([this] { OnLoadSAInterstitial(); }),
    };
    // IsNetworkAvail starts false, so on a first enable without a probe answer yet this configures
    // the adverts and sets callbacks but loads no video or interstitial.
    OnLoadAll();
    canShowAds = false;
}

void SuperAwesomeScript::onDisable() {
    // The world may already be gone while the game shuts down, and its dispatcher with it. The
    // scheduler's events need no world and are detached in either case.
    if (auto* world = engine::World::currentOrNull()) {
        world->system<engine::MessageDispatcher>().removeListener(shell::messages::kNetWorkCheck,
                                                                  networkListener_);
    }
    networkListener_ = 0;
    AdManager::SuperAStartBanners().detach(schedulerHandlers_[0]);
    AdManager::ShowSuperAInterstitual().detach(schedulerHandlers_[1]);
    AdManager::ShowSuperAVideo().detach(schedulerHandlers_[2]);
    AdManager::LoadSuperAVideo().detach(schedulerHandlers_[3]);
    AdManager::LoadSuperAInterstitual().detach(schedulerHandlers_[4]);
    schedulerHandlers_ = {};
}

void SuperAwesomeScript::onDestroy() {
    // Callbacks are set and banners are made only through network(), so without a client there is
    // nothing to undo.
    if (!network_) return;
    network_->video().setCallback({});
    network_->interstitial().setCallback({});
    if (banner) {
        // The callback is cleared before close(), so that closing cannot call back into an object
        // being destroyed.
        banner->setCallback({});
        banner->close();
        banner.reset();
    }
    network_.reset();
}

// Test mode, orientation and the close button are set before the loads at the end, so that the
// first adverts are requested with them. OnLoadBanner(true) only builds the banner; its load waits
// for a request to show it.
void SuperAwesomeScript::OnLoadAll() {
    auto& net = network();
    if (TestMode) {
        net.interstitial().enableTestMode();
        net.video().enableTestMode();
    }
    OnLoadBanner(true);
    net.interstitial().setOrientationLandscape();
    net.video().setOrientationLandscape();
    net.video().enableCloseButton();
    OnLoadDSAVideoAds();
    OnLoadSAInterstitial();
}

// With true it builds and configures a new banner without loading it; with false it loads the
// current one. The old banner loses its callback first, so a late answer from it cannot play its
// replacement.
void SuperAwesomeScript::OnLoadBanner(bool ifFirst) {
    if (ifFirst) {
        if (banner) banner->setCallback({});
        banner = network().createBanner();
        if (TestMode) banner->enableTestMode();
        banner->setConfigurationProduction();
        banner->setCallback(guarded(&SuperAwesomeScript::bannerCallback));
        return;
    }
    if (banner) banner->load(placementIdBanner);
}

void SuperAwesomeScript::OnLoadDSAVideoAds() {
    auto& video = network().video();
    if (IsNetworkAvail) video.load(placementIdVideo);
    // Set on every call, even offline when nothing loads, because reload() only loads and relies
    // on a callback already being in place.
    video.setCallback(guarded(&SuperAwesomeScript::videoCallback));
}

void SuperAwesomeScript::OnLoadSAInterstitial() {
    auto& interstitial = network().interstitial();
    if (IsNetworkAvail) interstitial.load(placementIdInterstitial);
    interstitial.setCallback(guarded(&SuperAwesomeScript::interstitialCallback));
}

void SuperAwesomeScript::OnNetWorkCheck(bool available) {
    IsNetworkAvail = available;
}

// With no banner ready this only starts a load; the banner appears later, when bannerCallback
// receives adLoaded.
void SuperAwesomeScript::ShowSuperABanner() {
    const bool available = banner && banner->hasAdAvailable();
    engine::Log::write(std::string("Show SA Banner is ") + (available ? "True" : "False"));
    if (available) {
        banner->play();
    } else {
        OnLoadBanner(false);
    }
}

void SuperAwesomeScript::OnTEmpShowBannerAds() {
    if (banner && banner->hasAdAvailable()) {
        banner->play();
        return;
    }
    // Builds a fresh banner, then loads it; bannerCallback plays it once the load succeeds.
    OnLoadBanner(true);
    OnLoadBanner(false);
}

void SuperAwesomeScript::OnTEmpHideBannerAds() {
    if (banner) banner->close();
}

void SuperAwesomeScript::OnShowSuperAVideo() {
    if (canShowAds) {
        MusicAccess::stopIfOn();
        network().video().play(placementIdVideo);
        // Cleared as soon as play is requested, so a second request does nothing more until
        // another adLoaded sets the flag.
        canShowAds = false;
        engine::MessageDispatcher::get().send("SUPERAWESOMEVIDEOSHOWN", 1, &gameObject());
    } else {
        engine::Log::write("Fail Show SA Video");
        ShowSuperAInterstitial();
    }
    engine::Log::write("Now trying to Load SA Video");
    OnLoadDSAVideoAds();
}

void SuperAwesomeScript::ShowSuperAInterstitial() {
    if (canShowAds) {
        MusicAccess::stopIfOn();
        network().interstitial().play(placementIdInterstitial);
        canShowAds = false;
        engine::MessageDispatcher::get().send("SUPERAWESOMEINTERSTITIALSHOWN", 1, &gameObject());
    } else {
        engine::Log::write("Fail Show SA Interstitial");
    }
    engine::Log::write("Now trying to Load SA Interstitial");
    OnLoadSAInterstitial();
}

// --- the callbacks -------------------------------------------------------------------------------

void SuperAwesomeScript::bannerCallback(int placementId, int event) {
    engine::Log::write("SA banner " + std::to_string(placementId) + ": " + eventName(event));
    if (event == adLoaded && banner) banner->play();
}

void SuperAwesomeScript::videoCallback(int placementId, int event) {
    fullScreenCallback(Kind::Video, placementId, event);
}

void SuperAwesomeScript::interstitialCallback(int placementId, int event) {
    fullScreenCallback(Kind::Interstitial, placementId, event);
}

void SuperAwesomeScript::fullScreenCallback(Kind kind, int placementId, int event) {
    const std::string id = std::to_string(placementId);
    switch (event) {
        case adLoaded:
            engine::Log::write("Ad loaded for " + id);
            canShowAds = true;
            // A success puts this kind's delay back to 2 seconds and leaves the other kind's delay
            // as it is.
            retries_.at(static_cast<std::size_t>(kind)) = Retry{};
            break;
        case adFailedToLoad:
            engine::Log::write("adFailedToLoad for " + id);
            canShowAds = false;
            retryLater(kind, placementId);
            break;
        case adShown:
            engine::Log::write("adShown for " + id);
            // The next advert is requested while this one is still on screen.
            reload(kind, placementId);
            break;
        case adFailedToShow:
            engine::Log::write("adFailedToShow for " + id);
            canShowAds = false;
            // A video that cannot show counts as over; an interstitial does not.
            if (kind == Kind::Video) AdsClosed().raise();
            reload(kind, placementId);
            break;
        case adClosed:
            engine::Log::write("adClosed for " + id);
            canShowAds = false;
            AdsClosed().raise();
            reload(kind, placementId);
            break;
        default:
            break;
    }
}

// Does nothing while offline. The next load then has to come from elsewhere, such as a load event
// from the scheduler.
void SuperAwesomeScript::reload(Kind kind, int placementId) {
    if (!IsNetworkAvail) return;
    auto& client = kind == Kind::Video ? network().video() : network().interstitial();
    client.load(placementId);
}

// Failures in a row wait 2, 4, 8, 16, 32 and 64 seconds, then 120, since 128 is over the cap. The
// routine name differs by kind, so a video and an interstitial can wait side by side, but a second
// failure of one kind during its wait is dropped and does not lengthen the delay.
void SuperAwesomeScript::retryLater(Kind kind, int placementId) {
    const char* name = kind == Kind::Video ? "retryVideo" : "retryInterstitial";
    if (isRoutineRunning(name) || !isActiveAndEnabled()) return;
    Retry& retry = retries_.at(static_cast<std::size_t>(kind));
    const float seconds = retry.nextDelay;
    retry.nextDelay = std::min(retry.nextDelay * 2, kMaxRetrySeconds);
    startRoutine(retryAfter(kind, placementId, seconds), name);
}

engine::Routine SuperAwesomeScript::retryAfter(Kind kind, int placementId, float seconds) {
    co_await engine::WaitSeconds{seconds};
    // The network state is read after the wait, so a connection lost meanwhile stops the load and
    // one regained allows it.
    reload(kind, placementId);
}

}  // namespace ads
