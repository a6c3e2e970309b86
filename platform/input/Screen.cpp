#include "platform/input/Screen.h"

#include <algorithm>

namespace engine {
namespace {

int g_width = Screen::kReferenceWidth;
int g_height = Screen::kReferenceHeight;

}  // namespace

int Screen::width() {
    return g_width;
}

int Screen::height() {
    return g_height;
}

void Screen::setSize(int width, int height) {
    // A minimised window may report 0; the camera divides by these.
    g_width = std::max(1, width);
    g_height = std::max(1, height);
}

}  // namespace engine
