#pragma once
// The root of the UI overlay. Everything on or below a canvas object is UI: drawn after the
// world, on top of it, whatever the sorting orders.
//
// The canvas places its own object so that its local space is the 1024 x 768 reference frame in
// reference pixels (origin at the bottom left, y up), scaled the same in both directions to the
// largest size that fits the screen and centred on it, at world depth depth() (-50 by default,
// nearer the camera than the world). Round pictures stay round at every window shape; where the
// window is wider (or taller) than 4:3 the frame leaves a margin at two sides, into which
// elements with a UiAnchor move to keep to the window's edges. A collider on a UI element is an
// ordinary world collider in front of the world: the pointer hits UI buttons and input fields
// first. The placement is renewed at creation, every frame in update, and by the renderer before
// drawing.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class GameObject;
class World;

class UiCanvas : public Component {
  public:
    static constexpr float kDefaultDepth = -50.0f;

    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    // Among canvases, higher sorting orders are drawn on top.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    void awake() override { layout(); }
    void update() override { layout(); }
    void layout();

    // The room beyond the frame at each side, in reference pixels: (left and right, bottom and
    // top); one of them is 0.
    Vec2 margin() const { return margin_; }

    static void layoutAll(World& world);
    // The canvas on the object or nearest above it, or null (the object is in the world).
    static UiCanvas* of(const GameObject& object);

  private:
    Vec2 margin_{0.0f, 0.0f};
    float depth_ = kDefaultDepth;
    int sortingOrder_ = 0;
};

}  // namespace engine
