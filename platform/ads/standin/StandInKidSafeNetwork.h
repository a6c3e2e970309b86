#pragma once
// The kid-safe network's stand-in client. With `fills` off (the default) a load is never answered
// and a play reports adFailedToShow, so nothing is ever shown. With `fills` on a load reports
// adLoaded after kFillDelaySeconds of game time; a played banner draws a placeholder banner at
// the bottom, a played interstitial or video a full-screen placeholder (adShown), whose close
// control reports adClosed. It never touches the network.
#include <memory>

#include "platform/ads/KidSafeAdNetwork.h"

namespace engine::ads {

class StandInKidSafeNetwork : public KidSafeAdNetwork {
  public:
    static constexpr float kFillDelaySeconds = 2.0f;

    explicit StandInKidSafeNetwork(bool fills);
    ~StandInKidSafeNetwork() override;

    std::unique_ptr<KidSafeBanner> createBanner() override;
    KidSafeFullScreenAd& interstitial() override;
    KidSafeFullScreenAd& video() override;

  private:
    bool fills_;
    std::unique_ptr<KidSafeFullScreenAd> interstitial_;
    std::unique_ptr<KidSafeFullScreenAd> video_;
};

}  // namespace engine::ads
