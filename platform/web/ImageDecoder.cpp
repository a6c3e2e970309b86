#include "platform/web/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

struct Header {
    const char* type = nullptr;  // SDL_image type name; null when the format is not accepted
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::uint8_t at(std::string_view b, std::size_t i) {
    return static_cast<std::uint8_t>(b[i]);
}

std::uint32_t bigEndian32(std::string_view b, std::size_t i) {
    return (std::uint32_t{at(b, i)} << 24) | (std::uint32_t{at(b, i + 1)} << 16) |
           (std::uint32_t{at(b, i + 2)} << 8) | std::uint32_t{at(b, i + 3)};
}

std::uint32_t bigEndian16(std::string_view b, std::size_t i) {
    return (std::uint32_t{at(b, i)} << 8) | std::uint32_t{at(b, i + 1)};
}

// PNG: signature, then the IHDR chunk, which must come first.
bool readPngHeader(std::string_view b, Header& h) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (b.size() < 24 || b.substr(0, 8) != std::string_view(kSignature, 8)) return false;
    if (b.substr(12, 4) != "IHDR") return false;
    h.type = "PNG";
    h.width = bigEndian32(b, 16);
    h.height = bigEndian32(b, 20);
    return true;
}

// PNG: every chunk whole within the bytes, up to the closing IEND. SDL_image's reader does not
// report reading past the end, and libpng then inflates the same bytes forever: a cut-off or
// hostile download must never reach it.
bool pngChunksWhole(std::string_view b) {
    std::size_t i = 8;
    while (i + 12 <= b.size()) {
        const std::size_t length = bigEndian32(b, i);
        if (length > b.size() - i - 12) return false;
        const std::string_view type = b.substr(i + 4, 4);
        i += 12 + length;
        if (type == "IEND") return true;
    }
    return false;
}

// JPEG: walk the marker segments up to the first start-of-frame, which holds the size.
bool readJpegHeader(std::string_view b, Header& h) {
    if (b.size() < 4 || at(b, 0) != 0xFF || at(b, 1) != 0xD8) return false;
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (at(b, i) != 0xFF) return false;
        std::uint8_t marker = at(b, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length field
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // image data before any frame
        std::uint32_t length = bigEndian16(b, i + 2);
        if (length < 2) return false;
        bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (i + 9 > b.size()) return false;
            h.type = "JPG";
            h.height = bigEndian16(b, i + 5);
            h.width = bigEndian16(b, i + 7);
            return true;
        }
        i += 2 + length;
    }
    return false;
}

ImageDecodeResult refuse(std::string why) {
    ImageDecodeResult r;
    r.error = std::move(why);
    return r;
}

}  // namespace

ImageDecodeResult ImageDecoder::decode(std::string_view bytes, int maxWidth, int maxHeight) {
    Header h;
    if (!readPngHeader(bytes, h) && !readJpegHeader(bytes, h)) {
        return refuse("Not a PNG or JPEG image");
    }
    auto tooBig = [&](std::uint32_t w, std::uint32_t hgt) {
        return w > static_cast<std::uint32_t>(maxWidth) ||
               hgt > static_cast<std::uint32_t>(maxHeight);
    };
    if (h.width == 0 || h.height == 0) return refuse("Image has no pixels");
    if (tooBig(h.width, h.height)) {
        return refuse("Image of " + std::to_string(h.width) + "x" + std::to_string(h.height) +
                      " exceeds " + std::to_string(maxWidth) + "x" + std::to_string(maxHeight));
    }

    if (std::strcmp(h.type, "PNG") == 0 && !pngChunksWhole(bytes)) {
        return refuse("Cannot decode image: a PNG chunk runs past the end");
    }

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return refuse(std::string("Cannot read image: ") + SDL_GetError());
    // The format's own loader only: the typed loader falls through to any other format it
    // recognises in the bytes (an SVG behind a JPEG marker, say), which a download must not reach.
    const bool png = std::strcmp(h.type, "PNG") == 0;
    SDL_Surface* loaded = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (loaded == nullptr) return refuse(std::string("Cannot decode image: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return refuse(std::string("Cannot convert image: ") + SDL_GetError());

    ImageDecodeResult r;
    if (static_cast<std::uint32_t>(rgba->w) != h.width ||
        static_cast<std::uint32_t>(rgba->h) != h.height) {
        r.error = "Decoded image size differs from its header";
    } else {
        RgbaImage image;
        image.width = rgba->w;
        image.height = rgba->h;
        const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
        image.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
        SDL_LockSurface(rgba);
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                        src + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y),
                        rowBytes);
        }
        SDL_UnlockSurface(rgba);
        r.image = std::move(image);
    }
    SDL_FreeSurface(rgba);
    return r;
}

}  // namespace engine
