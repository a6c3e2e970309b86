#pragma once
// A rectangle of `size` (object units) centred on `offset`, turned and scaled with its object.
#include "platform/input/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    Bounds2D worldBounds() const override;
    bool overlapPoint(Vec2 world) const override;

  private:
    // The centre and the world vectors of half the box along its own x and y.
    void worldFrame(Vec2& center, Vec2& halfX, Vec2& halfY) const;
};

}  // namespace engine
