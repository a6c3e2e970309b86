#pragma once
// Pumps the HTTP transfers once per frame in the network phase, so that finished requests wake
// their routines. The app and the test world install it: World::current().system<HttpPumpSystem>().
#include "platform/core/World.h"
#include "platform/web/HttpClient.h"

namespace engine {

class HttpPumpSystem : public WorldSystem {
public:
    FramePhase phase() const override { return FramePhase::Network; }
    void tick() override { HttpClient::pump(); }
};

}  // namespace engine
