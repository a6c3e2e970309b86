#pragma once
// Encodes an RgbaImage as PNG bytes (for caching a downloaded picture), the counterpart of
// ImageDecoder. Main thread only (SDL_image).
#include <optional>
#include <string>

#include "platform/web/RgbaImage.h"

namespace engine {

class PngEncoder {
  public:
    // The PNG file's bytes; empty when the image is empty, its pixel buffer does not match its
    // size, or encoding fails (with `error` filled).
    static std::optional<std::string> encode(const RgbaImage& image, std::string& error);
};

}  // namespace engine
