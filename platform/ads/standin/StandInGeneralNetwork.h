#pragma once
// The general network's stand-in client. With `fills` off (the default) a load is never answered,
// so nothing is ever loaded or shown. With `fills` on a load is answered as loaded after
// kFillDelaySeconds of game time; a shown banner then draws a placeholder banner at the bottom
// and a shown interstitial a full-screen placeholder, whose close control reports the close.
// It never touches the network.
#include "platform/ads/GeneralAdNetwork.h"

namespace engine::ads {

class StandInGeneralNetwork : public GeneralAdNetwork {
  public:
    static constexpr float kFillDelaySeconds = 2.0f;

    explicit StandInGeneralNetwork(bool fills) : fills_(fills) {}

    std::unique_ptr<BannerView> createBanner(const std::string& unitId, BannerSize size,
                                             BannerPosition position) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;

  private:
    bool fills_;
};

}  // namespace engine::ads
