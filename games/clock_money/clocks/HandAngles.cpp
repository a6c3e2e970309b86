/*
 * Turns pointer offsets into angles and measures hand distances across the 0/360 seam.
 */
#include "games/clock_money/clocks/HandAngles.h"

#include <cmath>

namespace games::clock_money {

float pointerAngle(engine::Vec2 offset) {
    float degrees = std::atan2(offset.y, offset.x) * 57.29578f;
    // atan2 gives -90 for straight down, which becomes 270.
    if (degrees < 0) degrees += 360.0f;
    return degrees;
}

float dialDistance(float a, float b) {
    const float d = std::fabs(engine::normalizeDegrees(a) - engine::normalizeDegrees(b));
    // 350 and 10 are 20 apart, not 340.
    return d > 180.0f ? 360.0f - d : d;
}

}  // namespace games::clock_money
