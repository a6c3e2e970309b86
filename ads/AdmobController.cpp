/*
 * Drives one banner and one interstitial of the general ad network on behalf of AdManager.
 * Requests arrive through AdManager's static events, attached in onEnable. Results come from the
 * client's own events and are passed on as InterstitualNotLoaded, BannerNotLoaded and AdsClosed,
 * or kept in admobInterstitualReceived, which AdManager::OnCheckAds reads before it picks this
 * network's advert. The handlers capture this, so both sets have to be detached before the
 * component goes away.
 */
#include "ads/AdmobController.h"

#include "ads/AdManager.h"
#include "ads/MusicAccess.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdNotifications.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"

namespace ads {

AdmobController::AdmobReturn& AdmobController::InterstitualNotLoaded() {
    static AdmobReturn event;
    return event;
}

AdmobController::AdmobReturn& AdmobController::BannerNotLoaded() {
    static AdmobReturn event;
    return event;
}

AdmobController::AdmobReturn& AdmobController::AdsClosed() {
    static AdmobReturn event;
    return event;
}

void AdmobController::onEnable() {
    engine::World::current().system<engine::ads::AdNotificationPump>();
    schedulerHandlers_ = {
        AdManager::LoadAdmobInterstitual().attach([this] { HandleLoadAdmobInterstitual(); }),
        AdManager::InitAds().attach([this] { HandleInitAds(); }),
        AdManager::ShowAdmobInterstitual().attach([this] { HandleShowAdmobInterstitual(); }),
        AdManager::StartBanners().attach([this] { HandleStartBanners(); }),
    };
    // Cleared before OnSetupAdmob, which starts a load: clearing it afterwards could wipe out an
    // answer that had already come.
    admobInterstitualReceived = false;
    OnSetupAdmob();
}

void AdmobController::onDisable() {
    AdManager::LoadAdmobInterstitual().detach(schedulerHandlers_[0]);
    AdManager::InitAds().detach(schedulerHandlers_[1]);
    AdManager::ShowAdmobInterstitual().detach(schedulerHandlers_[2]);
    AdManager::StartBanners().detach(schedulerHandlers_[3]);
    schedulerHandlers_ = {};
    if (isSetup) detachClient();
}

void AdmobController::onDestroy() {
    detachClient();
    bannerView.reset();
    interstitial.reset();
    network_.reset();
}

// Slots 0 and 1 of clientHandlers_ belong to the banner, 2 to 4 to the interstitial, as
// OnSetupAdmob fills them, so both places must change together. The two views are kept; onDestroy
// releases them only after their handlers are detached.
void AdmobController::detachClient() {
    if (bannerView) {
        bannerView->failedToLoad.detach(clientHandlers_[0]);
        bannerView->loaded.detach(clientHandlers_[1]);
    }
    if (interstitial) {
        interstitial->loaded.detach(clientHandlers_[2]);
        interstitial->failedToLoad.detach(clientHandlers_[3]);
        interstitial->closed.detach(clientHandlers_[4]);
    }
    clientHandlers_ = {};
    isSetup = false;
}

void AdmobController::OnSetupAdmob() {
    network_ = engine::ads::AdNetworks::general();
    bannerView = network_->createBanner(admobAndroidBanner, engine::ads::BannerSize::Smart,
                                        engine::ads::BannerPosition::Bottom);
    // A fresh request drops the extras of an earlier setup, so enabling the component again does
    // not add the content rating a second time.
    request_Banner = engine::ads::AdRequest{};
    request_Banner.addExtra(kContentRatingKey, kContentRating);
    clientHandlers_[0] = bannerView->failedToLoad.attach(
        [this](const std::string& message) { HandleBannerFailToLoad(message); });
    clientHandlers_[1] = bannerView->loaded.attach([this] { HandleBannerLoaded(); });

    interstitial = network_->createInterstitial(admobAndroidInterstitual);
    clientHandlers_[2] =
        interstitial->loaded.attach([this] { HandleinterstitialReceivedAdEvent(); });
    clientHandlers_[3] = interstitial->failedToLoad.attach(
        [this](const std::string& message) { HandleinterstitialFailReceivedAdEvent(message); });
    clientHandlers_[4] = interstitial->closed.attach([this] { OnInterstitialClosedHandler(); });

    request_Interstitial = engine::ads::AdRequest{};
    request_Interstitial.addExtra(kContentRatingKey, kContentRating);
    // The load comes after its three handlers are attached, so that no answer is missed. The
    // banner is not loaded here; it waits for HandleInitAds.
    interstitial->load(request_Interstitial);
    isSetup = true;
}

void AdmobController::HandleInitAds() {
    engine::Log::write("Init Admob");
    if (bannerView) bannerView->load(request_Banner);
}

void AdmobController::HandleStartBanners() {
    engine::Log::write("Starting BAnners");
    // The flag lets HandleBannerLoaded show a banner whose load finishes after this call; the show
    // below covers one that is loaded already.
    canStartBanner_ = true;
    if (bannerView) bannerView->show();
}

void AdmobController::HandleBannerLoaded() {
    if (canStartBanner_ && bannerView) bannerView->show();
}

void AdmobController::HandleBannerFailToLoad(const std::string& message) {
    engine::Log::write("Banner Failed to load: " + message);
    // AdManager answers this by raising SuperAStartBanners, which asks the kid-safe adapter for a
    // banner instead.
    BannerNotLoaded().raise();
}

void AdmobController::HandleLoadAdmobInterstitual() {
    engine::Log::write("loading AdmobInterstitual");
    if (interstitial) interstitial->load(request_Interstitial);
}

void AdmobController::HandleinterstitialReceivedAdEvent() {
    admobInterstitualReceived = true;
}

void AdmobController::HandleinterstitialFailReceivedAdEvent(const std::string& message) {
    engine::Log::write("Interstitial Failed to load: " + message);
    admobInterstitualReceived = false;
}

void AdmobController::HandleShowAdmobInterstitual() {
    // OnCheckAds tests the same flag before it raises the event for the Admob band, so from there
    // this branch is reached only by a draw above the three bands. It starts a load for a later
    // try and reports back, upon which AdManager turns to the kid-safe network.
    if (!admobInterstitualReceived) {
        HandleLoadAdmobInterstitual();
        engine::Log::write("No Ad Loaded ");
        InterstitualNotLoaded().raise();
        return;
    }
    engine::Log::write("Showing AdmobInterstitual");
    MusicAccess::stopIfOn();
    if (interstitial) interstitial->show();
    // One loaded interstitial serves for one show, so the flag stays down until a new load reports
    // success. callLoadInterstitual starts that load after a delay.
    admobInterstitualReceived = false;
    engine::MessageDispatcher::get().send("ADMOBINTERSTITIALSHOWN", 1, &gameObject());
    startRoutine(callLoadInterstitual(), "callLoadInterstitual");
}

engine::Routine AdmobController::callLoadInterstitual() {
    co_await engine::WaitSeconds{kReloadAfterShowSeconds};
    HandleLoadAdmobInterstitual();
}

void AdmobController::OnInterstitialClosedHandler() {
    engine::Log::write("OnClose Ads");
    // AdManager hears this and starts delayBackAudio, which brings back the music that was stopped
    // before the show.
    AdsClosed().raise();
    if (admobInterstitualReceived) admobInterstitualReceived = false;
}

void AdmobController::OnTempHideBanner() {
    // The view is only hidden, not released, so OnTempShowBanner can show the same one again
    // without asking for a load.
    if (bannerView) bannerView->hide();
}

void AdmobController::OnTempShowBanner() {
    if (bannerView) bannerView->show();
}

}  // namespace ads
