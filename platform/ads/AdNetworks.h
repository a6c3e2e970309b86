#pragma once
// The ad-network clients the game's adapters use. Made on first use from the configuration value
// "ads.standIn": "placeholder" gives stand-ins that fill every load after a short delay and draw
// clearly labelled placeholder adverts; anything else (the default) gives stand-ins that never
// fill, so no advert is ever shown. Neither touches the network. Tests install a scripted pair.
#include <memory>

#include "platform/ads/GeneralAdNetwork.h"
#include "platform/ads/KidSafeAdNetwork.h"

namespace engine::ads {

class AdNetworks {
  public:
    static std::shared_ptr<GeneralAdNetwork> general();
    static std::shared_ptr<KidSafeAdNetwork> kidSafe();

    // Uses these clients from now on (either may be null: that one is made from configuration).
    static void install(std::shared_ptr<GeneralAdNetwork> general,
                        std::shared_ptr<KidSafeAdNetwork> kidSafe);
    // Drops the clients; the next use makes them from configuration again.
    static void reset();

    // The stand-ins fill their loads ("ads.standIn" = "placeholder").
    static bool placeholdersOn();
};

}  // namespace engine::ads
