/*
 * Undoes the uneven part of the parent's stretch. The layout is computed from the two stretch
 * ratios alone, whether they come from the window size here or from the scaler.
 */
#include "shell/menus/ScreenFit.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"

namespace shell {
namespace {

constexpr float kFrameWidth = 10.24f;  // the reference frame in world units
constexpr float kFrameHeight = 7.68f;

// With the scaler's fitFrame on, its ratios differ from these by a factor common to both axes.
// That factor cancels in u / stretch, so both callers of apply() get the same layout.
engine::Vec2 screenStretch() {
    return {static_cast<float>(engine::Screen::width()) /
                static_cast<float>(engine::Screen::kReferenceWidth),
            static_cast<float>(engine::Screen::height()) /
                static_cast<float>(engine::Screen::kReferenceHeight)};
}

}  // namespace

void ScreenFit::awake() {
    apply(screenStretch());
}

void ScreenFit::update() {
    apply(screenStretch());
}

float ScreenFit::uniformScale(engine::Vec2 stretch) const {
    return mode == Mode::Fit ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
}

void ScreenFit::apply(engine::Vec2 stretch) {
    // Written as negated comparisons so that NaN is refused along with zero; the last layout stays
    // and nothing is divided by zero.
    if (!(stretch.x > 0.0f) || !(stretch.y > 0.0f)) return;
    const float u = uniformScale(stretch);
    // A 2048 x 768 window stretches by (2, 1). Fit takes u = 1, so kx = 0.5 and ky = 1, and the
    // parent's stretch brings both axes back to 1.
    const float kx = u / stretch.x;
    const float ky = u / stretch.y;
    engine::Transform& t = transform();
    t.setLocalScale({kx * scale, ky * scale, 1.0f});
    // The anchor part is left to stretch with the frame; the offset is multiplied by kx and ky, so
    // after the parent's stretch it has grown by u alone.
    t.setLocalPosition({(anchor.x - 0.5f) * kFrameWidth + offset.x * kx,
                        (anchor.y - 0.5f) * kFrameHeight + offset.y * ky, depth});
}

}  // namespace shell
