/*
 * Scales size_ by the larger axis ratio and does nothing without a UiRect: a margin of (171, 0)
 * gives 1366 / 1024, so 1024 x 768 becomes 1366 x 1024.5.
 */
#include "platform/render/UiCover.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/UiRect.h"

namespace engine {

void UiCover::apply(Vec2 margin) {
    UiRect* rect = gameObject().getComponent<UiRect>();
    if (!rect) return;
    const float refW = static_cast<float>(Screen::kReferenceWidth);
    const float refH = static_cast<float>(Screen::kReferenceHeight);
    const float k = std::max((refW + 2.0f * margin.x) / refW, (refH + 2.0f * margin.y) / refH);
    rect->setSize({size_.x * k, size_.y * k});
}

}  // namespace engine
