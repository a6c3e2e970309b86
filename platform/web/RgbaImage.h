#pragma once
// A decoded picture in memory: 8-bit red, green, blue, alpha per pixel, rows from the top, no
// padding between rows (rgba.size() == width * height * 4).
#include <cstdint>
#include <vector>

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace engine
