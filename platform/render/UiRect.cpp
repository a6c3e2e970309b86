#include "platform/render/UiRect.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace engine {

Bounds UiRect::bounds() const {
    const Vec2 o = rectOrigin();
    const Vec3 corners[4] = {{o.x, o.y, 0},
                             {o.x + size_.x, o.y, 0},
                             {o.x + size_.x, o.y + size_.y, 0},
                             {o.x, o.y + size_.y, 0}};
    Bounds b;
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = transform().transformPoint(corners[i]);
        if (i == 0) {
            b = {p, p};
            continue;
        }
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
    return b;
}

}  // namespace engine
