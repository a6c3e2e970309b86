#pragma once
// The home button of the game scene: it pulses between scale 0.85 and 0.75 while the scene is
// open, and leads back to the level screen.
#include "platform/core/Component.h"

namespace shell {

class HomeBtnPressed : public engine::Component {
  public:
    void start() override;
    // Button sound, "OnSceneOver" with 1.0, then the level screen.
    void HomeBtnPress();
};

}  // namespace shell
