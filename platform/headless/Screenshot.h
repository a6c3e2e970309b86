#pragma once
// Renders the world's current frame with SDL's software renderer into a picture of the given
// size and writes it as PNG. Needs no window and no SDL video subsystem, so it works headless.
// The Screen size is the picture's while it renders and is restored afterwards.
#include <string>

namespace engine {

class World;

class Screenshot {
  public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    // False (with `error` filled) when the picture cannot be made or written.
    static bool write(World& world, const std::string& pngPath, std::string& error,
                      int width = kWidth, int height = kHeight);
};

}  // namespace engine
