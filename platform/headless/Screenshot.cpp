#include "platform/headless/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/World.h"
#include "platform/input/Screen.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/UiCanvas.h"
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
        SdlDrawTarget target(renderer);
        SceneRenderer::render(world, target);
        SDL_RenderPresent(renderer);
    }
    Screen::setSize(oldWidth, oldHeight);
    UiCanvas::layoutAll(world);
    SDL_DestroyRenderer(renderer);
    const bool ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
