#pragma once
// The screen (window) size in pixels. The backend sets it; headless runs keep the 1024 x 768
// reference frame.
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
