/*
 * Turns raw RGBA pixels into PNG bytes in memory by giving SDL_image a write-only stream whose
 * write callback grows a std::string. The encoder checks the buffer, wraps the pixels in a
 * surface, points the stream at a local string and returns that string once the save call has
 * closed the stream.
 */
#include "platform/web/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>

namespace engine {
namespace {

// An SDL stream that appends whatever is written to a string.
Sint64 sizeOf(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
Sint64 seekIn(SDL_RWops*, Sint64, int) {
    return -1;
}
size_t readFrom(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
// SDL expects the number of items written, not bytes: size 4 and count 10 append 40 bytes and
// return 10.
size_t appendTo(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}
// Frees the stream only; the string is a local of encode and must outlive it.
int closeStream(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::optional<std::string> PngEncoder::encode(const RgbaImage& image, std::string& error) {
    const std::size_t expected =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    // A 2 x 3 image needs 24 bytes. The sign tests also reject negative sizes, which the casts
    // above turn into huge values.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        error = "Image has no pixels or a pixel buffer of the wrong size";
        return std::nullopt;
    }
    // SDL only reads the pixels; the surface borrows them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = std::string("Cannot wrap image: ") + SDL_GetError();
        return std::nullopt;
    }
    std::string bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        SDL_FreeSurface(surface);
        error = std::string("Cannot make a stream: ") + SDL_GetError();
        return std::nullopt;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = sizeOf;
    rw->seek = seekIn;
    rw->read = readFrom;
    rw->write = appendTo;
    rw->close = closeStream;
    rw->hidden.unknown.data1 = &bytes;
    // The 1 makes SDL_image close the stream through closeStream, so rw must not be freed or used
    // afterwards.
    const bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    if (!ok || bytes.empty()) {
        error = std::string("Cannot encode PNG: ") + IMG_GetError();
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
