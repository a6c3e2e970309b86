#pragma once
// An axis-aligned box in world space.
#include "platform/core/Math.h"

namespace engine {

class Transform;

struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }

    // The world box around the rectangle from `origin` to `origin + size` in the object's own
    // coordinates (its x-y plane), through its position, rotation and scale.
    static Bounds aroundRect(const Transform& transform, Vec2 origin, Vec2 size);
};

}  // namespace engine
