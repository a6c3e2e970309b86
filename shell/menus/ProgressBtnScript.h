#pragma once
// The buttons of the level screen: one per category, and the home button.
#include "platform/core/Component.h"

namespace shell {

class ProgressBtnScript : public engine::Component {
  public:
    // A category button: logs "Button N Pressed", plays the button sound, stores `buttonNumber`
    // unchanged as the category and loads the game scene. Sends no "OnSceneOver".
    void gameSelect(int buttonNumber);
    // The home button: button sound, "OnSceneOver" with 1.0, then the menu screen.
    void homebtnScreen();
};

}  // namespace shell
