/*
 * Works out a sprite's rectangle in the object's own space from its size and pivot, then carries
 * it into the world through the transform.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"

namespace engine {

void SpriteRenderer::worldCorners(Vec3 out[4]) const {
    const Transform& t = transform();
    if (!sprite_) {
        for (int i = 0; i < 4; ++i) out[i] = t.position();
        return;
    }
    const Vec2 size = sprite_->size();
    const Vec2 pivot = sprite_->pivot();
    // With a centre pivot, a 220 x 96 picture spans -1.1 to 1.1 across and -0.48 to 0.48 up.
    const float left = -pivot.x * size.x;
    const float bottom = -pivot.y * size.y;
    const float right = left + size.x;
    const float top = bottom + size.y;
    out[0] = t.transformPoint({left, bottom, 0});
    out[1] = t.transformPoint({right, bottom, 0});
    out[2] = t.transformPoint({right, top, 0});
    out[3] = t.transformPoint({left, top, 0});
}

Bounds SpriteRenderer::bounds() const {
    // Origin and size are both zero here, so the rectangle shrinks to the object's origin.
    if (!sprite_) return Bounds::aroundRect(transform(), {}, {});
    const Vec2 size = sprite_->size();
    const Vec2 pivot = sprite_->pivot();
    return Bounds::aroundRect(transform(), {-pivot.x * size.x, -pivot.y * size.y}, size);
}

}  // namespace engine
