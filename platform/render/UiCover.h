#pragma once
// Sizes a UI element made for the canvas's 1024 x 768 frame (a background) so that it covers the
// whole window in proportion: where the window is wider or taller than the frame, the element
// grows by the canvas margin at the longer sides, and with it the other way, so that it stays in
// proportion. At 4:3 it keeps its own size. The canvas above applies it whenever it lays itself
// out, as it does UiAnchor.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class UiCover : public Component {
  public:
    UiCover() = default;
    // `size`: the element's size in the frame.
    explicit UiCover(Vec2 size) : size_(size) {}

    // Sizes the element's UiRect for the canvas margin (reference pixels at each side).
    void apply(Vec2 margin);

  private:
    Vec2 size_{1024.0f, 768.0f};
};

}  // namespace engine
