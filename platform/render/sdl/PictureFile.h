#pragma once
// Decodes a picture file (SVG, PNG) with SDL_image into 8-bit RGBA. Needs no window and no SDL
// video subsystem. An SVG is drawn at the size its width and height attributes give.
#include <optional>
#include <string>

#include "platform/web/RgbaImage.h"

namespace engine {

class PictureFile {
  public:
    // Nullopt when the file is missing or cannot be decoded; `error` then says why.
    static std::optional<RgbaImage> read(const std::string& path, std::string& error);
};

}  // namespace engine
