// libFuzzer target: a downloaded or cached promotion picture, as the image decoder meets it.
// Whatever the bytes claim, decoding must refuse or succeed within the size caps, never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/web/ImageDecoder.h"

// SDL keeps its error text and its picture loaders for the whole process; made once here, they
// are not taken for leaks of the first input that needs them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetError("start");
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::ImageDecodeResult result = engine::ImageDecoder::decode(bytes, 512, 512);
    if (result.ok()) {
        const engine::RgbaImage& image = *result.image;
        if (image.width <= 0 || image.height <= 0 || image.width > 512 || image.height > 512 ||
            image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
            std::abort();
        }
    }
    return 0;
}
