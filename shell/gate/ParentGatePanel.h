#pragma once
// Builds the parent gate of a screen: an object "ParentGate" with ParentLock and the close
// sound, and on a canvas of its own above the screen's UI the panel "ParentGatePanel" (hidden
// until asked) with the year-of-birth entry "YearInput", the confirm button "ConfirmButton" and
// the close button "CloseButton"; Return in the entry confirms as the button does. A dimmed
// backdrop on the panel keeps taps from reaching the screen behind it while the gate asks.
namespace engine {
class World;
}

namespace shell {

class ParentLock;

class ParentGatePanel {
  public:
    static constexpr int kCanvasOrder = 20;
    static constexpr float kCanvasDepth = -60.0f;

    static ParentLock& build(engine::World& world);
};

}  // namespace shell
