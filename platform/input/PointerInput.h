#pragma once
// The one pointer (mouse or first touch). Backends and tests queue pointer events in screen
// pixels (origin at the top left, y down, as windows report them); once per frame, in the input
// phase, the queued events are turned into call points:
//   press   -> onPointerDown on the components of the object whose collider is hit: the hit
//              nearest the camera (smallest z), then the one drawn on top (highest drawOrder);
//   held    -> onPointerDrag on the pressed object every frame while the pointer is down;
//   release -> onPointerUp on the pressed object, wherever the pointer is.
// Start always runs before a component's first pointer call.
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace engine {

class PointerInput : public WorldSystem {
public:
    static PointerInput& get() { return World::current().system<PointerInput>(); }

    void press(Vec2 screen);
    void moveTo(Vec2 screen);
    void release(Vec2 screen);

    bool isDown() const { return down_; }
    // The pointer's last position in screen pixels.
    Vec2 screenPosition() const { return position_; }
    GameObject* pressedObject() const { return pressed_.get(); }

    FramePhase phase() const override { return FramePhase::Input; }
    void tick() override;

private:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        Vec2 screen;
    };
    std::vector<Event> queue_;
    bool down_ = false;
    bool pressedThisFrame_ = false;
    Vec2 position_;
    Ref<GameObject> pressed_;
};

}  // namespace engine
