#pragma once
// Where the multiplication game lays out its groups: for a groups of b dots (both 1 to 5), the
// x of each group's shape (all at y 3.7) and the offset of each dot from its shape's centre.
#include "platform/core/Math.h"

namespace games::multiply_layout {

inline constexpr int kMaxFactor = 5;
inline constexpr float kShapeY = 3.7f;
inline constexpr float kDotZ = -0.1f;

// The x of shape i (0 .. a-1) of a shapes; 1 <= a <= 5. Throws std::out_of_range outside.
float shapeX(int a, int i);
// The offset of dot k (0 .. b-1) of b dots on a shape; 1 <= b <= 5. Throws std::out_of_range
// outside.
engine::Vec2 dotOffset(int b, int k);

}  // namespace games::multiply_layout
