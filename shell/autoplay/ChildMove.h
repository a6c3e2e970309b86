#pragma once
// One move of the scripted player, as a child's finger makes it: a press at the drawn centre of
// an object (its picture or text as seen on screen), then, for a drag, a slide to a world point
// and a release there; a tap lets go where it pressed.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace shell {

struct ChildMove {
    enum class Kind { Tap, Drag };

    static ChildMove tap(engine::GameObject& object, bool right) {
        return {Kind::Tap, object.ref(), {}, right};
    }
    static ChildMove drag(engine::GameObject& object, engine::Vec2 to, bool right) {
        return {Kind::Drag, object.ref(), to, right};
    }

    Kind kind = Kind::Tap;
    // What the finger presses: the press must reach it or one of its children.
    engine::Ref<engine::GameObject> object;
    // Drag: where the finger lets go, in world units.
    engine::Vec2 to{};
    // Whether the move answers rightly; the player counts its answers by it.
    bool right = true;
};

}  // namespace shell
