/*
 * Draws one frame of the world into an in-memory RGBA surface and saves the pixels as PNG. SDL
 * objects are made and freed by hand, so each early return frees what already exists. The global
 * Screen size is switched for the render and put back before the pixels are copied out.
 */
#include "platform/headless/Screenshot.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/World.h"
#include "platform/input/Screen.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/sdl/PictureFile.h"
#include "platform/render/sdl/SdlDrawTarget.h"

namespace engine {

bool Screenshot::write(World& world, const std::string& pngPath, std::string& error, int width,
                       int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return false;
    }
    const int oldWidth = Screen::width();
    const int oldHeight = Screen::height();
    Screen::setSize(width, height);
    {
        // The block ends the target's life before its renderer is destroyed.
        SdlDrawTarget target(renderer);
        SceneRenderer::render(world, target);
        // Flushes drawing that SDL may still hold batched, so the surface is complete before it is
        // read.
        SDL_RenderPresent(renderer);
    }
    Screen::setSize(oldWidth, oldHeight);
    // Lays the UI out again for the restored size.
    UiCanvas::layoutAll(world);
    SDL_DestroyRenderer(renderer);
    RgbaImage image;
    image.width = width;
    image.height = height;
    const std::size_t row = static_cast<std::size_t>(width) * 4u;
    image.rgba.resize(row * static_cast<std::size_t>(height));
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // Copied row by row because a surface's pitch may exceed width * 4 bytes, while the image is
    // tightly packed.
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                    pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch, row);
    }
    SDL_FreeSurface(surface);
    return PictureFile::writePng(image, pngPath, error);
}

}  // namespace engine
