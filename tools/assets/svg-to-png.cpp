// svg-to-png IN.svg OUT.png: draws an SVG picture at the size its width and height give, with
// the decoder the game used to run itself, and writes it as PNG. A picture that is cut short,
// does not decode or is empty fails the build.
#include <cstdio>
#include <string>

#include "platform/render/sdl/PictureFile.h"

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
    if (!engine::PictureFile::writePng(*image, argv[2], error)) {
        std::fprintf(stderr, "svg-to-png: %s\n", error.c_str());
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
