#pragma once
// The play button of the menu screen.
#include "platform/core/Component.h"

namespace shell {

class PlayBtn : public engine::Component {
  public:
    // Button sound, "OnSceneOver" with 1.0, then the level screen.
    void tapPlayBtn();
};

}  // namespace shell
