/*
 * Builds the axis-aligned world box around a transformed local rectangle.
 */
#include "platform/render/Bounds.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace engine {

Bounds Bounds::aroundRect(const Transform& transform, Vec2 origin, Vec2 size) {
    const Vec3 corners[4] = {{origin.x, origin.y, 0},
                             {origin.x + size.x, origin.y, 0},
                             {origin.x + size.x, origin.y + size.y, 0},
                             {origin.x, origin.y + size.y, 0}};
    const Vec3 first = transform.transformPoint(corners[0]);
    // Starting from a real corner keeps the world origin out of the box.
    Bounds b{first, first};
    // All four corners are needed, since after a rotation any of them may be the extreme one.
    for (const Vec3& c : corners) {
        const Vec3 p = transform.transformPoint(c);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
    return b;
}

}  // namespace engine
