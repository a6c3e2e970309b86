#include "platform/render/sdl/SdlDrawTarget.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/sdl/TtfFonts.h"

namespace engine {
namespace {

constexpr int kMaxTextPixels = 512;
constexpr float kMaxTextureSide = 4096.0f;

Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

template <class Map>
void evict(Map& map, std::uint64_t frame, std::uint64_t keep) {
    for (auto it = map.begin(); it != map.end();) {
        if (frame - it->second.lastFrame > keep) {
            SDL_DestroyTexture(it->second.texture);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

SdlDrawTarget::SdlDrawTarget(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlDrawTarget::~SdlDrawTarget() {
    for (auto& [id, c] : sprites_) SDL_DestroyTexture(c.texture);
    for (auto& [key, c] : texts_) SDL_DestroyTexture(c.texture);
}

void SdlDrawTarget::begin(int, int, Color background) {
    ++frame_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(background.r), byte(background.g), byte(background.b),
                           byte(background.a));
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawTarget::end() {
    evict(sprites_, frame_, kKeepFrames);
    evict(texts_, frame_, kKeepFrames);
}

void SdlDrawTarget::draw(const DrawCommand& command) {
    switch (command.kind) {
        case DrawKind::Sprite:
            if (command.sprite) {
                if (SDL_Texture* t = spriteTexture(*command.sprite)) {
                    drawQuad(t, command.quad, command.color);
                }
            }
            break;
        case DrawKind::Text: {
            const Vec2 top = command.quad.corner[1] - command.quad.corner[0];
            int pixels =
                std::clamp(static_cast<int>(std::lround(command.emPixels)), 1, kMaxTextPixels);
            // Keep very long lines within what a texture may hold.
            if (top.length() > kMaxTextureSide && command.emPixels > 0) {
                pixels = std::max(1, static_cast<int>(static_cast<float>(pixels) * kMaxTextureSide /
                                                      top.length()));
            }
            if (SDL_Texture* t = textTexture(command.text, pixels)) {
                drawQuad(t, command.quad, command.color);
            }
            break;
        }
        case DrawKind::Rect:
            drawQuad(nullptr, command.quad, command.color);
            break;
    }
}

SDL_Texture* SdlDrawTarget::spriteTexture(const Sprite& sprite) {
    auto it = sprites_.find(sprite.id());
    if (it != sprites_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    const RgbaImage& image = sprite.image();
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!t) {
        Log::write("draw: no texture for " + sprite.name() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    sprites_.emplace(sprite.id(), Cached{t, frame_});
    return t;
}

SDL_Texture* SdlDrawTarget::textTexture(const std::string& text, int pixels) {
    std::string key = std::to_string(pixels);
    key += '\n';
    key += text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    TTF_Font* font = TtfFonts::get(pixels);
    if (!font) return nullptr;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    texts_.emplace(std::move(key), Cached{t, frame_});
    return t;
}

void SdlDrawTarget::drawQuad(SDL_Texture* texture, const ScreenQuad& quad, Color color) {
    const SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    static const SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {quad.corner[i].x, quad.corner[i].y};
        v[i].color = c;
        v[i].tex_coord = kUv[i];
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

}  // namespace engine
