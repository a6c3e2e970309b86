/*
 * Builds the object that carries the scheduler and its two network adapters, and fills in their
 * settings from constants and configuration. ensure does nothing while an AdManager instance is
 * alive; build creates without asking and leaves a duplicate to AdManager::awake.
 */
#include "ads/AdObject.h"

#include <string>

#include "ads/AdManager.h"
#include "ads/AdmobController.h"
#include "ads/SuperAwesomeScript.h"
#include "platform/ads/AdNotifications.h"
#include "platform/core/Config.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace ads {

void AdObject::ensure(engine::World& world) {
    if (AdManager::Instance()) return;
    build(world);
}

engine::GameObject& AdObject::build(engine::World& world) {
    world.system<engine::ads::AdNotificationPump>();
    engine::World::BuildBatch batch(world);
    engine::GameObject& object = world.createObject(kName);
    // The scheduler first: a duplicate removes its object before the adapters wake.
    auto& manager = object.addComponent<AdManager>();
    manager.numberOfActivitiesBetweenAds = kActivitiesBetweenAds;
    manager.numberOfScenesBetweenAds = kScenesBetweenAds;
    // With no address, fetch returns null and OnCheckUpdate goes straight to DelaySetup, keeping
    // the default weights.
    manager.url = engine::Config::get("ads.configUrl", "");

    auto& admob = object.addComponent<AdmobController>();
    // The ids must be in place before the adapter is enabled, because OnSetupAdmob uses them to
    // create the banner and the interstitial.
    admob.admobAndroidBanner = engine::Config::get("ads.admobBannerId", "standin-banner");
    admob.admobAndroidInterstitual =
        engine::Config::get("ads.admobInterstitialId", "standin-interstitial");

    auto& superA = object.addComponent<SuperAwesomeScript>();
    superA.placementIdBanner = engine::Config::getInt("ads.saBannerPlacement", 1);
    superA.placementIdInterstitial = engine::Config::getInt("ads.saInterstitialPlacement", 2);
    superA.placementIdVideo = engine::Config::getInt("ads.saVideoPlacement", 3);
    const std::string testMode = engine::Config::get("ads.saTestMode", "true");
    // Only the exact texts "false" and "0" turn test mode off; "False" or "no" leave it on.
    superA.TestMode = !(testMode == "false" || testMode == "0");
    return object;
}

}  // namespace ads
