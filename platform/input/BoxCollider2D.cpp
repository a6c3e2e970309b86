#include "platform/input/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace engine {

void BoxCollider2D::worldFrame(Vec2& center, Vec2& halfX, Vec2& halfY) const {
    const Transform& t = transform();
    const Vec3 c = t.transformPoint(offset);
    center = c.xy();
    halfX = (t.transformPoint(Vec3(offset) + Vec3{size.x * 0.5f, 0, 0}) - c).xy();
    halfY = (t.transformPoint(Vec3(offset) + Vec3{0, size.y * 0.5f, 0}) - c).xy();
}

Bounds2D BoxCollider2D::worldBounds() const {
    Vec2 c, hx, hy;
    worldFrame(c, hx, hy);
    const float ex = std::fabs(hx.x) + std::fabs(hy.x);
    const float ey = std::fabs(hx.y) + std::fabs(hy.y);
    return {{c.x - ex, c.y - ey}, {c.x + ex, c.y + ey}};
}

bool BoxCollider2D::overlapPoint(Vec2 world) const {
    Vec2 c, hx, hy;
    worldFrame(c, hx, hy);
    // Solve world - c = u * hx + v * hy; inside when both |u| and |v| are at most 1.
    const float det = hx.x * hy.y - hx.y * hy.x;
    if (std::fabs(det) < 1e-12f) return false;  // flattened to a line or a point
    const Vec2 d = world - c;
    const float u = (d.x * hy.y - d.y * hy.x) / det;
    const float v = (hx.x * d.y - hx.y * d.x) / det;
    constexpr float kEdge = 1.0f + 1e-5f;
    return std::fabs(u) <= kEdge && std::fabs(v) <= kEdge;
}

}  // namespace engine
