/*
 * Holds one process-wide pair of ad clients, each filled in on first request unless one was
 * installed before.
 */
#include "platform/ads/AdNetworks.h"

#include "platform/ads/standin/StandInGeneralNetwork.h"
#include "platform/ads/standin/StandInKidSafeNetwork.h"
#include "platform/core/Config.h"

namespace engine::ads {
namespace {

struct Installed {
    std::shared_ptr<GeneralAdNetwork> general;
    std::shared_ptr<KidSafeAdNetwork> kidSafe;
};

// The function-local static is built on the first call, so callers don't depend on the
// initialisation order of globals.
Installed& installed() {
    static Installed i;
    return i;
}

}  // namespace

bool AdNetworks::placeholdersOn() {
    return Config::get("ads.standIn", "none") == "placeholder";
}

std::shared_ptr<GeneralAdNetwork> AdNetworks::general() {
    auto& slot = installed().general;
    // The configuration is read only while the slot is empty; a later change to it shows after
    // reset.
    if (!slot) slot = std::make_shared<StandInGeneralNetwork>(placeholdersOn());
    return slot;
}

std::shared_ptr<KidSafeAdNetwork> AdNetworks::kidSafe() {
    auto& slot = installed().kidSafe;
    if (!slot) slot = std::make_shared<StandInKidSafeNetwork>(placeholdersOn());
    return slot;
}

void AdNetworks::install(std::shared_ptr<GeneralAdNetwork> general,
                         std::shared_ptr<KidSafeAdNetwork> kidSafe) {
    // Replacing a client drops only this reference: whoever still holds the earlier shared_ptr
    // keeps using that client.
    installed().general = std::move(general);
    installed().kidSafe = std::move(kidSafe);
}

void AdNetworks::reset() {
    install(nullptr, nullptr);
}

}  // namespace engine::ads
