#pragma once
// The maths of turning a clock hand by dragging it: where the pointer is seen from the hand's
// pivot, the rotation that makes the hand point there, and how far apart two hands are around
// the dial. Angles in degrees.
#include "platform/core/Math.h"

namespace games::clock_money {

// The pointer's direction seen from the pivot, counter-clockwise from the positive x axis, in
// [0, 360). A pointer exactly on the pivot gives 0.
float pointerAngle(engine::Vec2 offset);

// The pivot's rotation about z that turns an upright hand towards that direction.
inline float handRotationFor(float pointerDegrees) {
    return pointerDegrees - 90.0f;
}

// The distance of two rotations around the dial, 0 to 180; each may be any angle.
float dialDistance(float a, float b);

// A release is right when the dragged hand lies strictly within `window` degrees of the target.
inline bool withinWindow(float target, float dragged, float window) {
    return dialDistance(target, dragged) < window;
}

}  // namespace games::clock_money
