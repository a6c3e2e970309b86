#pragma once
// The screen (window) size in pixels. The backend sets it; headless runs keep the 1024 x 768
// reference frame. Screen pixel positions throughout the engine (pointer events, the camera's
// screen points) have their origin at the top left corner of the screen, x to the right and y
// down, as windows report them; (width, height) is the bottom right corner. Sizes below 1 are
// taken as 1.
namespace engine {

class Screen {
  public:
    static constexpr int kReferenceWidth = 1024;
    static constexpr int kReferenceHeight = 768;

    static int width();
    static int height();
    static void setSize(int width, int height);
};

}  // namespace engine
