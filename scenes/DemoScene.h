#pragma once
// "Demo": a small scene that shows the engine's drawing at work (a picture, a world label, a UI
// button). Tests and smoke runs use it until the real scenes exist.
#include <functional>

namespace scenes {

class DemoScene {
  public:
    static constexpr const char* kName = "Demo";

    static void registerScene();
    // Called when the demo's button is clicked, after it has played its clip; empty by default.
    static std::function<void()>& buttonAction();
};

}  // namespace scenes
