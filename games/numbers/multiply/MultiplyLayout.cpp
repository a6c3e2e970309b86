/*
 * Looks positions up in two constant tables, one row per count and one column per index, after a
 * shared range check that throws before either table is read.
 */
#include "games/numbers/multiply/MultiplyLayout.h"

#include <array>
#include <stdexcept>
#include <string>

namespace games::multiply_layout {
namespace {

// Row a-1: the x of shapes 0 .. a-1; the rest of the row is unused.
constexpr std::array<std::array<float, kMaxFactor>, kMaxFactor> kShapeX{{
    {5.12f},
    {3.5f, 6.5f},
    {3.0f, 5.12f, 7.3f},
    {2.0f, 4.0f, 6.0f, 8.0f},
    {2.0f, 3.5f, 5.0f, 6.5f, 8.0f},
}};

// Row b-1: the offsets of dots 0 .. b-1.
constexpr std::array<std::array<engine::Vec2, kMaxFactor>, kMaxFactor> kDotOffset{{
    {{{0, 0}}},
    {{{-0.3f, 0}, {0.3f, 0}}},
    {{{0.3f, -0.2f}, {-0.3f, -0.2f}, {0, 0.3f}}},
    {{{-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}}},
    {{{-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0, 0}}},
}};

// The index must be below the count, not just below kMaxFactor: the unused tail of a row holds
// zeros, so shapeX(2, 2) throws here instead of answering 0.
void check(int count, int index) {
    if (count < 1 || count > kMaxFactor || index < 0 || index >= count) {
        throw std::out_of_range("multiplication layout: no entry " + std::to_string(index) +
                                " of " + std::to_string(count));
    }
}

}  // namespace

float shapeX(int a, int i) {
    check(a, i);
    // Counts start at 1 and rows at 0: shapeX(3, 1) reads row 2, column 1, which is 5.12.
    return kShapeX[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(i)];
}

engine::Vec2 dotOffset(int b, int k) {
    check(b, k);
    return kDotOffset[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(k)];
}

}  // namespace games::multiply_layout
