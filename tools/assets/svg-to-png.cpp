// svg-to-png IN.svg OUT.png: draws an SVG picture with SDL_image (PictureFile) at the size its
// width and height give, and writes it as PNG for the game to read at start.
// The PNG is stored unfiltered and lightly compressed, which the game decodes fastest; the
// pictures are flat colours, so the files stay small. A picture that is cut short, does not
// decode or cannot be written fails the build.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/render/sdl/PictureFile.h"

namespace {

bool writeFastPng(const engine::RgbaImage& image, const char* path, std::string& error) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) {
        error = std::string("cannot create ") + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(file);
        error = "out of memory";
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(
            image.rgba.data() +
            static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 4u);
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        error = std::string("cannot write ") + path;
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(file) != 0) {
        error = std::string("cannot write ") + path;
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: svg-to-png IN.svg OUT.png\n", stderr);
        return 2;
    }
    std::string error;
    auto image = engine::PictureFile::read(argv[1], error);
    if (!image) {
        std::fprintf(stderr, "svg-to-png: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (!writeFastPng(*image, argv[2], error)) {
        std::fprintf(stderr, "svg-to-png: %s\n", error.c_str());
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
