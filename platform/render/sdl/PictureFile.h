#pragma once
// Reads and writes picture files with SDL_image, as 8-bit RGBA. Needs no window and no SDL video
// subsystem. An SVG is drawn at the size its width and height attributes give; the build turns
// the game's SVG pictures into PNG files of that size, so the game itself decodes PNG.
#include <optional>
#include <string>
#include <string_view>

#include "platform/web/RgbaImage.h"

namespace engine {

class PictureFile {
  public:
    // Nullopt when the file is missing, cut short or cannot be decoded; `error` then says why.
    static std::optional<RgbaImage> read(const std::string& path, std::string& error);
    // The size of a PNG picture from its header, without decoding it; false (with `error`) when
    // the file is missing or not a PNG.
    static bool readPngSize(const std::string& path, int& width, int& height, std::string& error);
    // Writes `image` as a PNG file; false, with `error`, when any part of it cannot be written
    // (a full disk included).
    static bool writePng(const RgbaImage& image, const std::string& path, std::string& error);

    // True for SVG text that ends with its closing tag. The SVG decoder draws whatever it
    // parsed of a file cut short, so that is checked before decoding.
    static bool isCompleteSvg(std::string_view text);
};

}  // namespace engine
