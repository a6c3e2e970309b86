#pragma once
// The base of the 2D colliders the pointer hits. A collider follows its object's transform and
// the parents' chain: its shape is placed at `offset` in the object's own space and scaled and
// turned with it. It takes part in hit tests while it is enabled and its object is active.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// An axis-aligned rectangle in world units.
struct Bounds2D {
    Vec2 min;
    Vec2 max;

    Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class Collider2D : public Component {
  public:
    // The shape's centre in the object's own space.
    Vec2 offset;

    // The shape's centre in world space.
    Vec3 worldCenter() const;
    // The smallest world rectangle around the shape.
    virtual Bounds2D worldBounds() const = 0;
    // True when the world point (x and y; depth is ignored) lies inside the shape or on its edge.
    virtual bool overlapPoint(Vec2 world) const = 0;
};

}  // namespace engine
