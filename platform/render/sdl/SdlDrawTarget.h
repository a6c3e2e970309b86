#pragma once
// Draws the scene renderer's commands through an SDL_Renderer: the window's or a software
// renderer on a surface (screenshots; needs no window and no video subsystem). Pictures and lines
// of text become textures, cached per sprite and per (text, pixel size) and dropped when they
// have not been drawn for a second of frames. Text is rendered in white with the game font
// at the em it is shown at and tinted by the command's colour.
//
// SDL's software renderer blends a picture fast only when it need not scale or tint it: scaling
// with smooth filtering goes through two scratch pictures on every draw, and tinting takes a
// slow path. So, on a software renderer, a picture shown upright at another size than its own,
// or tinted, is drawn from a copy made once at that size and tint, in whole pixels; copies not
// drawn in the last frames are dropped. A small turned picture
// (a particle) is likewise drawn from a copy turned here, in steps of a few degrees, since SDL's
// triangle rasteriser costs more per call than such a picture has pixels; larger turned pictures
// go through the rasteriser. Pictures without any transparent pixel are kept in the target's own
// pixel layout and copied without blending.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/DrawTarget.h"

namespace engine {

class SdlDrawTarget : public DrawTarget {
  public:
    // Frames a texture may go undrawn before it is dropped.
    static constexpr std::uint64_t kKeepFrames = 60;
    // Frames a scaled copy may go undrawn before it is dropped (sizes that change every frame,
    // in a tween, make a new copy each frame).
    static constexpr std::uint64_t kKeepScaledFrames = 2;
    // Frames a texture that is drawn only through its copies (a background shown scaled, say)
    // is kept after its last use: its copies serve without it.
    static constexpr std::uint64_t kKeepSourceFrames = 30;

    // The renderer is not owned and must outlive this target. `targetFormat` is the pixel
    // layout of what it draws into, when known (the window's surface).
    explicit SdlDrawTarget(SDL_Renderer* renderer, Uint32 targetFormat = SDL_PIXELFORMAT_UNKNOWN);
    ~SdlDrawTarget() override;
    SdlDrawTarget(const SdlDrawTarget&) = delete;
    SdlDrawTarget& operator=(const SdlDrawTarget&) = delete;

    void begin(int width, int height, Color background) override;
    void draw(const DrawCommand& command) override;
    // Drops stale textures; presenting is the caller's.
    void end() override;
    // Keeps, of the textures held, only the pictures `kept` names by sprite id and their copies:
    // before a new scene's first frame, the old scene's pictures go at once rather than
    // kKeepFrames later, and the two scenes' pictures are never held together.
    void keepOnly(const std::function<bool(std::uint64_t spriteId)>& kept);

    std::size_t cachedTextureCount() const {
        return sprites_.size() + texts_.size() + scaled_.size();
    }
    // The pixels those textures hold, in bytes.
    std::size_t cachedTextureBytes() const;

  private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
        bool opaque = false;
        int width = 0;
        int height = 0;
        Uint32 format = 0;
        // What copies of it are known by: the sprite's id, or a number of its own for a line of
        // text; never reused, so a copy may outlive the texture it was made from.
        std::uint64_t origin = 0;
        // The frame it was last drawn as itself, not through a copy.
        mutable std::uint64_t lastDirect = 0;
    };
    // A copy of `source` at width x height pixels, turned by `turn` steps (0 for upright; a
    // negative step count for a mirrored picture), tinted by `tint` (RGBA, 0xffffffff none), of
    // the part of it at (partX, partY) of partW x partH pixels (all 0 for the whole).
    struct ScaledKey {
        std::uint64_t origin;
        int width;
        int height;
        int turn;
        Uint32 tint;
        int partX = 0;
        int partY = 0;
        int partW = 0;
        int partH = 0;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& k) const {
            return std::hash<std::uint64_t>()(k.origin) ^
                   (static_cast<std::size_t>(k.width) * 73856093u) ^
                   (static_cast<std::size_t>(k.height) * 19349663u) ^
                   (static_cast<std::size_t>(k.turn + 1000) * 83492791u) ^
                   (static_cast<std::size_t>(k.tint) * 2654435761u) ^
                   (static_cast<std::size_t>(k.partX) * 2246822519u) ^
                   (static_cast<std::size_t>(k.partY) * 3266489917u) ^
                   (static_cast<std::size_t>(k.partW) * 668265263u) ^
                   (static_cast<std::size_t>(k.partH) * 374761393u);
        }
    };

    // The key of an upright copy at width x height of `part` of it (all of it: no part).
    static ScaledKey copyKey(std::uint64_t origin, int width, int height, Uint32 tint,
                             const SDL_Rect& part);
    // Where an upright picture of width x height pixels lands: its rectangle in whole pixels,
    // its flips, and the part of it a scaled copy holds (the part on screen, or the whole).
    struct Placement {
        SDL_Rect dst{};
        int flip = 0;
        SDL_Rect part{};
        bool onScreen = true;
    };
    // False when the quad is not upright.
    bool placeUpright(const ScreenQuad& quad, int width, int height, Placement& placement) const;
    // Draws a sprite from a copy made in an earlier frame, without its own texture; false when
    // there is none to draw it from.
    bool drawFromCopy(const Sprite& sprite, const ScreenQuad& quad, Color color);
    // Draws a sprite read for the first time and shown scaled from a copy made straight from its
    // pixels, so that no texture at its own size is made for it; false when it is not such a
    // draw.
    bool drawScaledFromPixels(const Sprite& sprite, const ScreenQuad& quad, Color color);
    // Draws `shown` upright: at the placement's part when it is a copy of that part, tinted by
    // what is left of the tint.
    void blitUpright(const Cached& shown, bool isSource, const Placement& placement,
                     SDL_Color mod);
    const Cached* spriteTexture(const Sprite& sprite);
    const Cached* textTexture(const std::string& text, int pixels);
    // The source at width x height pixels, tinted by `tint`; the source itself when it is shown
    // as it is. `tint` comes back as what is left for the draw to apply. A picture scaled to
    // another size is copied only where it is on screen: the copy then holds `part` (in the
    // pixels of the whole picture at width x height) and is drawn there.
    const Cached* shownTexture(const Cached& source, int width, int height, const SDL_Rect& part,
                               SDL_Color& tint);
    // Draws a small turned picture from a turned copy; false when the quad is not one.
    bool drawSmallTurned(const Cached& source, const ScreenQuad& quad, SDL_Color color);
    void drawQuad(const Cached* texture, const ScreenQuad& quad, Color color);
    // Clears the frame, once, where `covered` (null: nothing) will not be painted over.
    void clearAround(const SDL_Rect* covered);
    // Limits what is drawn next to `rows` (none: the whole frame).
    void clipTo(const std::optional<PixelRows>& rows);

    SDL_Renderer* renderer_;
    bool software_ = false;
    Uint32 textureFormat_ = SDL_PIXELFORMAT_RGBA32;
    Uint32 opaqueFormat_ = SDL_PIXELFORMAT_RGBA32;
    std::uint64_t frame_ = 0;
    std::uint64_t nextTextOrigin_ = std::uint64_t{1} << 62;  // above any sprite's id
    int width_ = 0;
    int height_ = 0;
    SDL_Color background_{0, 0, 0, 255};
    bool clearPending_ = false;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
    std::unordered_map<std::uint64_t, Cached> sprites_;
    std::unordered_map<std::string, Cached> texts_;
    std::unordered_map<ScaledKey, Cached, ScaledKeyHash> scaled_;
    std::unordered_set<std::uint64_t> failed_;  // sprites whose pixels were gone, logged once
};

}  // namespace engine
