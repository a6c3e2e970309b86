#pragma once
// Decodes PNG and JPEG bytes (a download or a cached file) into an RgbaImage. The dimensions are
// read from the file header and checked before anything is decoded, so a small hostile file that
// claims a huge picture is refused without the allocation. Other formats are refused.
#include <optional>
#include <string>
#include <string_view>

#include "platform/web/RgbaImage.h"

namespace engine {

struct ImageDecodeResult {
    std::optional<RgbaImage> image;  // set on success
    std::string error;               // why decoding was refused; empty on success
    bool ok() const { return image.has_value(); }
};

class ImageDecoder {
  public:
    static constexpr int kMaxSide = 4096;

    // Main thread only (SDL_image). Width and height must each be at most the given maximum.
    static ImageDecodeResult decode(std::string_view bytes, int maxWidth = kMaxSide,
                                    int maxHeight = kMaxSide);
};

}  // namespace engine
