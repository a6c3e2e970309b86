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

engine::Vec3 followPoint(engine::Vec3 offset, float depth) {
    return pointerWorldPoint(depth) + offset;
}

}  // namespace shell::drag
