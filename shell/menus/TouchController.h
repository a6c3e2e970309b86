#pragma once
// A scene-change button whose target scene is set in the scene (the stats and sticker screens
// are reached only this way).
#include <string>

#include "platform/core/Component.h"

namespace shell {

class TouchController : public engine::Component {
  public:
    // Button sound, then the scene `name`; an unknown name is refused by the engine and the
    // current scene stays. Sends no "OnSceneOver".
    void changeScene(const std::string& name);
};

}  // namespace shell
