/*
 * Decodes picture files into tightly packed RGBA bytes and encodes such bytes as PNG. read chooses
 * by the ending of the path: libpng for .png, a check of the closing tag and then SDL_image for
 * .svg, and SDL_image alone for the rest; the last two share the conversion to RGBA. writePng
 * encodes into memory through BufferWriter before it opens the file. Failures come back as a false
 * or empty result with a message in error.
 */
#include "platform/render/sdl/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

// The comparison is case-sensitive: a path ending in .PNG is not taken for .png and goes to
// IMG_Load.
bool endsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix.data(), suffix.size()) == 0;
}

// An SDL_RWops that appends what is written to a byte buffer.
struct BufferWriter {
    static size_t write(SDL_RWops* ops, const void* data, size_t size, size_t count) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size * count);
        // SDL expects the number of objects written, not of bytes.
        return count;
    }
    // -1 reports the size as unknown; the stream can only be appended to.
    static Sint64 size(SDL_RWops*) { return -1; }
    static Sint64 seek(SDL_RWops*, Sint64, int) { return -1; }
    static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static int close(SDL_RWops* ops) {
        // Frees the SDL_RWops itself; the byte buffer belongs to the caller and stays.
        SDL_FreeRW(ops);
        return 0;
    }
};

}  // namespace

bool PictureFile::isCompleteSvg(std::string_view text) {
    // White space after the closing tag, such as a final line break, does not make a file
    // incomplete.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    constexpr std::string_view kClose = "</svg>";
    return text.size() >= kClose.size() && text.substr(text.size() - kClose.size()) == kClose;
}

std::optional<RgbaImage> PictureFile::read(const std::string& path, std::string& error) {
    if (endsWith(path, ".png")) {
        // Straight into the picture's pixels: a third of the time SDL_image and a conversion
        // take, which counts for the pictures of the first scene.
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&png, path.c_str())) {
            error = std::string("cannot read ") + path + ": " + png.message;
            return std::nullopt;
        }
        // Set after the header is read, which fills in the file's own format, and before
        // PNG_IMAGE_SIZE, which depends on it.
        png.format = PNG_FORMAT_RGBA;
        constexpr png_uint_32 kMaxSide = 8192;
        // The limit is checked before the buffer is allocated: 8192 x 8192 pixels at 4 bytes are
        // 256 MiB at most.
        if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
            // libpng's reading state is still held here, because png_image_finish_read, which
            // releases it, is not reached.
            png_image_free(&png);
            error = "picture of an unusable size: " + path;
            return std::nullopt;
        }
        RgbaImage image;
        image.width = static_cast<int>(png.width);
        image.height = static_cast<int>(png.height);
        image.rgba.resize(PNG_IMAGE_SIZE(png));
        // A row stride of 0 means rows without padding, as RgbaImage holds them.
        if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
            error = std::string("damaged PNG ") + path + ": " + png.message;
            png_image_free(&png);
            return std::nullopt;
        }
        return image;
    }
    SDL_Surface* loaded = nullptr;
    if (endsWith(path, ".svg")) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot open " + path;
            return std::nullopt;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad() || !isCompleteSvg(text)) {
            error = "damaged SVG " + path + " (it does not end with </svg>)";
            return std::nullopt;
        }
        // SDL reads the bytes in place, so text has to live until the load is done. The 1 in the
        // next call makes SDL_image close rw, on failure too.
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        loaded = rw ? IMG_LoadTyped_RW(rw, 1, "SVG") : nullptr;
    } else {
        loaded = IMG_Load(path.c_str());
    }
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    // RGBA32 means the bytes R, G, B, A in memory on either byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    RgbaImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4u;
    image.rgba.resize(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because the surface's pitch may be larger than width * 4.
        std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                    src + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool PictureFile::readPngSize(const std::string& path, int& width, int& height,
                              std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = std::string("cannot read ") + path + ": " + png.message;
        return false;
    }
    width = static_cast<int>(png.width);
    height = static_cast<int>(png.height);
    // Releases the reading state, since the pixels are not decoded. The size is stored already, so
    // a picture over the limit sets width and height and still returns false.
    png_image_free(&png);
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        error = "picture of an unusable size: " + path;
        return false;
    }
    return true;
}

bool PictureFile::writePng(const RgbaImage& image, const std::string& path, std::string& error) {
    // A negative side wraps to a huge unsigned count here; the sign tests below reject it.
    const auto expected =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        error = "empty picture";
        return false;
    }
    // SDL_image's PNG writer does not report a failed write, so the PNG is made in memory and
    // the file written and closed here, where every failure shows.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    std::vector<std::uint8_t> png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        error = SDL_GetError();
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = BufferWriter::size;
    rw->seek = BufferWriter::seek;
    rw->read = BufferWriter::read;
    rw->write = BufferWriter::write;
    rw->close = BufferWriter::close;
    // The writer appends to png through this pointer, so the vector must outlive the encoding.
    rw->hidden.unknown.data1 = &png;
    // The 1 hands rw over: SDL_image closes it, and BufferWriter::close frees it, so it is not
    // freed here.
    const bool encoded = IMG_SavePNG_RW(surface, rw, 1) == 0;
    // The surface only borrowed the image's pixels; freeing it leaves them alone.
    SDL_FreeSurface(surface);
    if (!encoded || png.empty()) {
        error = encoded ? "nothing encoded" : IMG_GetError();
        return false;
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Kept at once, because fclose may change errno.
    const int writeErrno = errno;
    // fclose flushes what is still buffered, so a full disk may show only here. It runs after a
    // failed write too, so the file does not stay open.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error = "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
        return false;
    }
    return true;
}

}  // namespace engine
