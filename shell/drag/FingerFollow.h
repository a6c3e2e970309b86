#pragma once
// The follow-the-finger step that every drag handler shares (DragScript, and the word games'
// letter tiles and word cards). At the press the handler keeps the offset between its object
// and the pointer's world point; while dragging it puts the object at the pointer's world point
// plus that offset, so the point it was gripped at stays under the finger and it does not jump.
// The pointer's screen position becomes a world point through the main camera at `depth` (the
// handlers' never-set screen point, 0: the camera's own depth).
#include "platform/core/Math.h"

namespace engine {
class Transform;
}

namespace shell::drag {

engine::Vec3 pointerWorldPoint(float depth);

// At the press: the held object's position less the pointer's world point.
engine::Vec3 gripOffset(const engine::Transform& held, float depth);

// While dragging: where the held object goes, the pointer's world point plus the offset.
engine::Vec3 followPoint(engine::Vec3 offset, float depth);

// True when the point (x and y) lies within what the main camera shows of the world: inside the
// window and, at a window taller than the frame, between the camera's shown rows. A mouse can
// carry a held object past the window's edge, and a finger past the rows (onto the mascot below
// them, say); one let go there is neither drawn nor reached.
bool inView(engine::Vec3 world);

}  // namespace shell::drag
