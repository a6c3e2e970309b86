/*
 * Starts from base_ rather than the current position, so repeated layouts do not add up; z is
 * kept.
 */
#include "platform/render/UiAnchor.h"

#include "platform/core/GameObject.h"

namespace engine {

void UiAnchor::apply(Vec2 margin) {
    Transform& t = transform();
    const Vec3 at = t.localPosition();
    t.setLocalPosition({base_.x + side_.x * margin.x, base_.y + side_.y * margin.y, at.z});
}

}  // namespace engine
