#pragma once
// A circle of `radius` (object units) centred on `offset`. The radius scales with the larger of
// the object's world x and y scale.
#include "platform/input/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    // The radius in world units.
    float worldRadius() const;
    Bounds2D worldBounds() const override;
    bool overlapPoint(Vec2 world) const override;
};

}  // namespace engine
