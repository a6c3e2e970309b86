#include "platform/render/SpriteRenderer.h"

#include <algorithm>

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
    Vec3 c[4];
    worldCorners(c);
    Bounds b{c[0], c[0]};
    for (const Vec3& p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
    return b;
}

}  // namespace engine
