#pragma once
// The settings button of the menu screen.
#include "platform/core/Component.h"

namespace shell {

class SettingTouch : public engine::Component {
  public:
    // Button sound, then the settings screen (no "OnSceneOver").
    void showSettingScreen();
};

}  // namespace shell
