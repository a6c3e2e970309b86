/*
 * Maps a collider's local offset to world space through its transform.
 */
#include "platform/input/Collider2D.h"

#include "platform/core/Transform.h"

namespace engine {

Vec3 Collider2D::worldCenter() const {
    return transform().transformPoint(offset);
}

}  // namespace engine
