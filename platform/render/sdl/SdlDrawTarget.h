#pragma once
// Draws the scene renderer's commands through an SDL_Renderer: the window's (vsync) or a
// software renderer on a surface (screenshots; needs no window and no video subsystem).
// Pictures and lines of text become textures, cached per sprite and per (text, pixel size) and
// dropped when they have not been drawn for a few seconds of frames. Text is rendered in white
// with the game font at the em it is shown at and tinted by the command's colour.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/DrawTarget.h"

namespace engine {

class SdlDrawTarget : public DrawTarget {
  public:
    // Frames a texture may go undrawn before it is dropped.
    static constexpr std::uint64_t kKeepFrames = 180;

    // The renderer is not owned and must outlive this target.
    explicit SdlDrawTarget(SDL_Renderer* renderer);
    ~SdlDrawTarget() override;
    SdlDrawTarget(const SdlDrawTarget&) = delete;
    SdlDrawTarget& operator=(const SdlDrawTarget&) = delete;

    void begin(int width, int height, Color background) override;
    void draw(const DrawCommand& command) override;
    // Drops stale textures; presenting is the caller's.
    void end() override;

    std::size_t cachedTextureCount() const { return sprites_.size() + texts_.size(); }

  private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
    };

    SDL_Texture* spriteTexture(const Sprite& sprite);
    SDL_Texture* textTexture(const std::string& text, int pixels);
    void drawQuad(SDL_Texture* texture, const ScreenQuad& quad, Color color);

    SDL_Renderer* renderer_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Cached> sprites_;
    std::unordered_map<std::string, Cached> texts_;
};

}  // namespace engine
