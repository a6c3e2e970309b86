/*
 * Converts the pointer's screen position through the main camera, and builds gripping, following
 * and the visibility test on world points.
 */
#include "shell/drag/FingerFollow.h"

#include "platform/core/Transform.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"

namespace shell::drag {

engine::Vec3 pointerWorldPoint(float depth) {
    const engine::Vec2 screen = engine::PointerInput::get().screenPosition();
    return engine::Camera::mainView().screenToWorldPoint({screen.x, screen.y, depth});
}

engine::Vec3 gripOffset(const engine::Transform& held, float depth) {
    return held.position() - pointerWorldPoint(depth);
}

// Needs the depth used for the grip. An object at x 5 gripped at x 3 has offset 2; with the
// pointer at 7 it goes to 9.
engine::Vec3 followPoint(engine::Vec3 offset, float depth) {
    return pointerWorldPoint(depth) + offset;
}

bool inView(engine::Vec3 world) {
    const engine::CameraView view = engine::Camera::mainView();
    // Half the shown size each way from the camera's centre; points exactly on an edge count as
    // inside.
    const engine::Vec2 half = view.worldSize() * 0.5f;
    return world.x >= view.position.x - half.x && world.x <= view.position.x + half.x &&
           world.y >= view.position.y - half.y && world.y <= view.position.y + half.y &&
           view.showsHeight(world.y);
}

}  // namespace shell::drag
