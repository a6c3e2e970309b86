#pragma once
// Keeps a UI element to the window's edges. Where the window is wider or taller than the canvas's
// 1024 x 768 frame, the frame is centred with a margin at two sides; the anchor moves its element
// from `base` (its place in the frame) by the margin towards the side it keeps to: `side` -1 for
// the left (or bottom), 1 for the right (or top), 0 to stay with the frame, per axis. A corner
// button thus stays in its corner of the window at every window shape. The canvas above applies
// the anchor whenever it lays itself out.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class UiAnchor : public Component {
  public:
    UiAnchor() = default;
    UiAnchor(Vec2 side, Vec2 base) : side_(side), base_(base) {}

    Vec2 side() const { return side_; }
    Vec2 base() const { return base_; }
    void setBase(Vec2 base) { base_ = base; }

    // Places the element for the canvas margin (reference pixels at each side).
    void apply(Vec2 margin);

  private:
    Vec2 side_{0.0f, 0.0f};
    Vec2 base_{0.0f, 0.0f};
};

}  // namespace engine
