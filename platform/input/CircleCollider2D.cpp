/*
 * Computes a circle's world radius, bounds and point test from its object's transform.
 */
#include "platform/input/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace engine {

float CircleCollider2D::worldRadius() const {
    const Vec3 s = transform().lossyScale();
    // Absolute values keep mirrored objects positive: radius 0.5 at scale (-2, 1) gives 1.
    return std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

Bounds2D CircleCollider2D::worldBounds() const {
    const Vec2 c = worldCenter().xy();
    const float r = worldRadius();
    return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

bool CircleCollider2D::overlapPoint(Vec2 world) const {
    const float r = worldRadius();
    if (r <= 0.0f) return false;
    const Vec2 d = world - worldCenter().xy();
    // Compares squared distances, with slight slack for rounding at the edge.
    return d.x * d.x + d.y * d.y <= r * r * (1.0f + 1e-5f);
}

}  // namespace engine
