#pragma once
// The ad object: one object carrying AdManager, AdmobController and SuperAwesomeScript, made at
// start-up and kept across scenes. Its values come with the application (thresholds, default
// weights, banner choice) or from configuration:
//
//   ads.configUrl                  address of the advertising configuration (none: not fetched)
//   ads.admobBannerId              the general network's banner ad unit id
//   ads.admobInterstitialId        its interstitial ad unit id
//   ads.saBannerPlacement          the kid-safe network's placement ids (whole numbers)
//   ads.saInterstitialPlacement
//   ads.saVideoPlacement
//   ads.saTestMode                 "false" or "0": the kid-safe network serves real adverts
//   ads.standIn                    "placeholder": the stand-in clients fill (see AdNetworks)
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ads {

class AdObject {
  public:
    static constexpr const char* kName = "AdObject";
    static constexpr int kActivitiesBetweenAds = 5;
    static constexpr int kScenesBetweenAds = 3;

    // Makes the ad object unless an AdManager instance is alive.
    static void ensure(engine::World& world);
    // Makes one unconditionally; a second one removes itself at creation (tests).
    static engine::GameObject& build(engine::World& world);
};

}  // namespace ads
