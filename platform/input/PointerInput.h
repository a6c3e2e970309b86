#pragma once
// The one pointer (mouse or first touch). Backends and tests queue pointer events in screen
// pixels (origin at the top left, y down, as windows report them); once per frame, in the input
// phase, the queued events are turned into call points:
//   press   -> onPointerDown on the components of the object whose collider is hit: the hit
//              nearest the camera (smallest z), then the one drawn on top (highest drawOrder);
//   held    -> onPointerDrag on the pressed object every frame while the pointer is down;
//   release -> onPointerUp on the pressed object, wherever the pointer is.
// Start always runs before a component's first pointer call.
//
// Details:
//   - only enabled colliders (Collider2D) of active objects are hit; the pointer's world point is
//     its screen point through the main camera (Camera::mainView); among hits at the same depth
//     and drawing order the one met last in the scene's order wins;
//   - the calls go to every enabled component of the object, each started first; an object that
//     is destroyed or deactivated by a handler gets no further call;
//   - no drag is sent in the frame of the press; a frame that releases the pointer sends its drag
//     (at the release point) before the release;
//   - a press while the pointer is already down first releases the object pressed before;
//   - events queued by a handler are turned into calls in the next frame.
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

    // The object a press at this world point would go to, or nullptr. Beyond the main camera's
    // shown rows only UI and scenery objects are hit.
    GameObject* hitTest(Vec2 world) const;

    FramePhase phase() const override { return FramePhase::Input; }
    void tick() override;

  private:
    enum class Kind { Press, Move, Release };
    enum class Call { Down, Drag, Up };

    void deliver(Call call);
    void releasePressed(bool dragFirst);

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
