/*
 * Draws sprites, lines of text and plain rectangles through an SDL renderer and caches their
 * textures. A frame is begin, then draw for its commands, then end; begin only notes the
 * background, which is painted just before the first thing drawn. Sprites and text have source
 * textures, and on a software renderer scaled_ holds copies of them already resized, tinted or
 * turned, so that the final blit needs no scaling. Uses are stamped with frame_, and end drops
 * what has gone unused for too long.
 */
#include "platform/render/sdl/SdlDrawTarget.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/sdl/TtfFonts.h"

namespace engine {
namespace {

// Larger text is rendered at this size and stretched to its quad.
constexpr int kMaxTextPixels = 512;
// No resized or tinted copy is made with a side above this, and long lines of text are rendered
// smaller to stay near it.
constexpr float kMaxTextureSide = 4096.0f;
// Turned pictures up to this size on screen are drawn from turned copies, at this step.
constexpr float kMaxSmallTurnedSide = 64.0f;
// Gives 36 directions, so a spinning picture of one size and colour needs at most 36 copies.
constexpr float kTurnStepDegrees = 10.0f;
constexpr float kPi = 3.14159265358979f;

// Values outside 0 to 1 are clamped first, then rounded: 0.5 gives 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Destroys and forgets the textures of `map` that `drop` names.
template <class Map, class Drop>
void dropIf(Map& map, Drop drop) {
    // erase returns the next entry, so the iterator moves on only when nothing was erased.
    for (auto it = map.begin(); it != map.end();) {
        if (drop(it->second)) {
            SDL_DestroyTexture(it->second.texture);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

// Copies: dropped kKeepScaledFrames after their last use.
template <class Map>
void evictCopies(Map& map, std::uint64_t frame) {
    dropIf(map, [frame](const auto& c) {
        return frame - c.lastFrame > SdlDrawTarget::kKeepScaledFrames;
    });
}

// Pictures and lines of text: dropped kKeepFrames after their last use, or kKeepSourceFrames
// after it when they have not been drawn as themselves for that long (only through copies).
template <class Map>
void evictSources(Map& map, std::uint64_t frame) {
    dropIf(map, [frame](const auto& c) {
        // A lastDirect of 0 counts as not drawn directly. Without that test, the small frame
        // numbers after the start would make such an entry look recently drawn.
        const bool drawnLately =
            c.lastDirect != 0 && frame - c.lastDirect <= SdlDrawTarget::kKeepFrames;
        return frame - c.lastFrame >
               (drawnLately ? SdlDrawTarget::kKeepFrames : SdlDrawTarget::kKeepSourceFrames);
    });
}

// RGBA bytes into the window's layout (ARGB8888 or XRGB8888): red and blue change places. A loop
// the compiler turns into vector code, several times faster than SDL's general converter on the
// first frame's pictures; `to` may be `from`.
void swapRedAndBlue(const void* from, int fromPitch, void* to, int toPitch, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(from) + static_cast<std::ptrdiff_t>(y) * fromPitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to) +
                                              static_cast<std::ptrdiff_t>(y) * toPitch);
        for (int x = 0; x < width; ++x) {
            const Uint32 v = in[x];  // bytes R, G, B, A: 0xAABBGGRR
            // Alpha and green stay and the other two bytes trade places: 0x80112233 becomes
            // 0x80332211. Each pixel is read before it is written, which is what allows working in
            // place.
            out[x] = (v & 0xff00ff00u) | ((v >> 16) & 0xffu) | ((v & 0xffu) << 16);
        }
    }
}

// Locks the streaming textures `source` and `copy`, runs `fill(from, fromPitch, to, toPitch)` on
// their pixels and unlocks both again. False when either does not lock, else what `fill` says.
template <class Fill>
bool copyPixels(SDL_Texture* source, SDL_Texture* copy, Fill fill) {
    void* from = nullptr;
    int fromPitch = 0;
    // Reads the source back through its lock. That relies on the software renderer, which keeps a
    // texture's pixels in memory; both callers give up earlier on another renderer.
    if (SDL_LockTexture(source, nullptr, &from, &fromPitch) != 0) return false;
    void* to = nullptr;
    int toPitch = 0;
    bool made = false;
    if (SDL_LockTexture(copy, nullptr, &to, &toPitch) == 0) {
        made = fill(from, fromPitch, to, toPitch);
        SDL_UnlockTexture(copy);
    }
    // Reached whether or not the copy could be locked, so the source does not stay locked.
    SDL_UnlockTexture(source);
    return made;
}

// A streaming texture of `format` filled from `pixels` (of `sourceFormat`, rows `pitch` apart).
SDL_Texture* makeTexture(SDL_Renderer* renderer, Uint32 format, int width, int height,
                         Uint32 sourceFormat, const void* pixels, int pitch) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!t) return nullptr;
    void* out = nullptr;
    int outPitch = 0;
    if (SDL_LockTexture(t, nullptr, &out, &outPitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    int converted = 0;
    // Only this pair of layouts takes the quick loop; other formats, such as those of rendered
    // text, go through SDL's converter.
    if (sourceFormat == SDL_PIXELFORMAT_RGBA32 &&
        (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888)) {
        swapRedAndBlue(pixels, pitch, out, outPitch, width, height);
    } else {
        converted =
            SDL_ConvertPixels(width, height, sourceFormat, pixels, pitch, format, out, outPitch);
    }
    SDL_UnlockTexture(t);
    // The quick loop leaves converted at 0, so only a failure of SDL's converter lands here.
    if (converted != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Multiplies the pixels of a picture in the window's layout (blue in the low byte, alpha or
// nothing in the high one) by `tint`.
void bakeTint(void* pixels, int pitch, int width, int height, SDL_Color tint) {
    // In the order of the bytes from low to high, so that channel ch sits at bit 8 * ch.
    const Uint32 m[4] = {tint.b, tint.g, tint.r, tint.a};
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(pixels) +
                                              static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < width; ++x) {
            Uint32 v = row[x];
            Uint32 out = 0;
            for (int ch = 0; ch < 4; ++ch) {
                const Uint32 value = (v >> (8 * ch)) & 0xffu;
                // Adding 127 rounds to the nearest value: 200 times 128 gives 100. A factor of 255
                // leaves the channel as it was.
                out |= ((value * m[ch] + 127u) / 255u) << (8 * ch);
            }
            row[x] = out;
        }
    }
}

// A colour as the key of a copy holds it: 0xRRGGBBAA.
Uint32 packColor(SDL_Color c) {
    // The casts come before the shifts, since a Uint8 would be promoted to a signed int and could
    // overflow. Opaque red packs to 0xFF0000FF.
    return (static_cast<Uint32>(c.r) << 24) | (static_cast<Uint32>(c.g) << 16) |
           (static_cast<Uint32>(c.b) << 8) | c.a;
}

// How a copy takes a draw's tint: the colour is baked in, and the alpha too unless the picture
// is opaque (an opaque picture keeps no alpha to bake into: its alpha stays with the draw).
// `left` is what the draw still applies.
struct CopyTint {
    SDL_Color baked;
    SDL_Color left;
    bool tinted;
};

// For a wanted colour (255, 128, 0, 128), a picture with transparency bakes all four values and
// leaves alpha 255 to the draw. An opaque one bakes (255, 128, 0, 255) and leaves alpha 128.
CopyTint copyTint(SDL_Color wanted, bool opaque) {
    SDL_Color baked = wanted;
    if (opaque) baked.a = 255;
    const bool tinted = baked.r != 255 || baked.g != 255 || baked.b != 255 || baked.a != 255;
    return {baked, {255, 255, 255, wanted.a == baked.a ? Uint8{255} : wanted.a}, tinted};
}

// The pixels of a sourceWidth x sourceHeight picture under `part` of it shown at width x height,
// to whole pixels around it.
SDL_Rect sourceUnder(const SDL_Rect& part, int width, int height, int sourceWidth,
                     int sourceHeight) {
    // The start is rounded down and the end up, so no needed pixel is missed. For a picture 100
    // wide shown at 400, the part from 150 to 250 covers 37.5 to 62.5, which becomes 37 to 63, a
    // width of 26.
    const auto scaleX = static_cast<double>(sourceWidth) / width;
    const auto scaleY = static_cast<double>(sourceHeight) / height;
    const int sx = static_cast<int>(std::floor(part.x * scaleX));
    const int sy = static_cast<int>(std::floor(part.y * scaleY));
    return {sx, sy,
            std::min(sourceWidth, static_cast<int>(std::ceil((part.x + part.w) * scaleX))) - sx,
            std::min(sourceHeight, static_cast<int>(std::ceil((part.y + part.h) * scaleY))) - sy};
}

}  // namespace

SdlDrawTarget::SdlDrawTarget(SDL_Renderer* renderer, Uint32 targetFormat) : renderer_(renderer) {
    SDL_RendererInfo info;
    // On other renderers software_ is not set here and the formats keep their initial values;
    // upright draws then use the source textures themselves.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        software_ = true;
        // The layout of the window's own pixels (with alpha), for SDL's fastest blender.
        textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
        opaqueFormat_ = textureFormat_;
        // Just these two layouts are taken over: both have blue in the low byte, as swapRedAndBlue
        // and bakeTint need.
        if (targetFormat == SDL_PIXELFORMAT_RGB888 || targetFormat == SDL_PIXELFORMAT_ARGB8888) {
            opaqueFormat_ = targetFormat;
        }
    }
}

SdlDrawTarget::~SdlDrawTarget() {
    // The renderer must still exist at this point: SDL destroys a renderer's textures along with
    // it, which would leave these pointers stale.
    for (auto& [key, c] : scaled_) SDL_DestroyTexture(c.texture);
    for (auto& [id, c] : sprites_) SDL_DestroyTexture(c.texture);
    for (auto& [key, c] : texts_) SDL_DestroyTexture(c.texture);
}

void SdlDrawTarget::begin(int width, int height, Color background) {
    // The new number stamps the uses of this frame; the evictions in end count from it.
    ++frame_;
    width_ = width;
    height_ = height;
    background_ = {byte(background.r), byte(background.g), byte(background.b), byte(background.a)};
    // The clear waits, so that an opaque first picture can take the place of the pixels under it.
    clearPending_ = true;
}

// Paints the background once per frame, leaving out the area that the coming picture overwrites
// entirely; null clears the whole frame. It has to run before anything is drawn, or it would paint
// over the drawing. Later calls in the same frame return at once.
void SdlDrawTarget::clearAround(const SDL_Rect* covered) {
    if (!clearPending_) return;
    clearPending_ = false;
    // The background is written as it is, alpha included, not blended with the previous frame.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, background_.a);
    const SDL_Rect all{0, 0, width_, height_};
    SDL_Rect keep;
    // A picture that lies outside the frame covers nothing, so everything is cleared.
    if (!covered || !SDL_IntersectRect(covered, &all, &keep)) {
        SDL_RenderClear(renderer_);
    } else {
        // Full-width bands above and below, then the two sides between them, without overlap. In
        // an 800 x 600 frame with {100, 50, 600, 500} kept, they are 800 x 50 at the top and at y
        // 550, and 100 x 500 at the left and at x 700.
        const SDL_Rect bands[4] = {
            {0, 0, width_, keep.y},
            {0, keep.y + keep.h, width_, height_ - keep.y - keep.h},
            {0, keep.y, keep.x, keep.h},
            {keep.x + keep.w, keep.y, width_ - keep.x - keep.w, keep.h},
        };
        for (const SDL_Rect& band : bands) {
            // Where the picture reaches the frame's edge the band is empty; a picture filling the
            // frame leaves nothing to paint.
            if (band.w > 0 && band.h > 0) SDL_RenderFillRect(renderer_, &band);
        }
    }
    // The plain rectangles in drawQuad set a colour but no blend mode, and depend on this one for
    // their alpha.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Limits the drawing that follows to a band of rows over the full width, or lifts the limit when
// rows is empty. clipped_ and clip_ mirror the renderer's state, so commands with the same band do
// not set it again.
void SdlDrawTarget::clipTo(const std::optional<PixelRows>& rows) {
    if (!rows) {
        if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipped_ = false;
        return;
    }
    // The clear goes to the whole frame, before anything is clipped.
    clearAround(nullptr);
    const int top = std::clamp(static_cast<int>(std::lround(rows->top)), 0, height_);
    // The lower bound is top, so rows in the wrong order give an empty band and not a negative
    // height: 300 to 250 becomes 300 to 300.
    const int bottom = std::clamp(static_cast<int>(std::lround(rows->bottom)), top, height_);
    const SDL_Rect rect{0, top, width_, bottom - top};
    if (clipped_ && SDL_RectEquals(&rect, &clip_)) return;
    clip_ = rect;
    clipped_ = true;
    SDL_RenderSetClipRect(renderer_, &clip_);
}

void SdlDrawTarget::end() {
    // The clip is lifted here so that it does not reach into the next frame.
    clipTo(std::nullopt);
    // A frame in which nothing was drawn still gets its background.
    clearAround(nullptr);
    // Runs after the draws have stamped their entries, so what this frame used has an age of 0 and
    // stays.
    evictCopies(scaled_, frame_);
    evictSources(sprites_, frame_);
    evictSources(texts_, frame_);
}

std::size_t SdlDrawTarget::cachedTextureBytes() const {
    std::size_t bytes = 0;
    auto add = [&bytes](const auto& map) {
        for (const auto& [key, c] : map) {
            // Counted at 4 bytes per pixel: a 100 x 50 texture adds 20000.
            bytes += static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 4u;
        }
    };
    add(sprites_);
    add(texts_);
    add(scaled_);
    return bytes;
}

void SdlDrawTarget::keepOnly(const std::function<bool(std::uint64_t)>& kept) {
    // Copies carry the origin of their source, so the copies of a sprite go together with it.
    auto unkept = [&kept](const Cached& c) { return !kept(c.origin); };
    dropIf(scaled_, unkept);
    dropIf(sprites_, unkept);
    dropIf(texts_, unkept);  // text has origins of its own: made again when drawn
}

void SdlDrawTarget::draw(const DrawCommand& command) {
    // Set for each command, also to lift a band that the previous command left behind.
    clipTo(command.clipRows);
    switch (command.kind) {
        case DrawKind::Sprite:
            // Tries the cheapest way first: a ready copy, then a copy scaled straight from the
            // sprite's pixels, and last the sprite's own texture. The first two return true when
            // they have drawn, which stops the chain.
            if (command.sprite && !drawFromCopy(*command.sprite, command.quad, command.color) &&
                !drawScaledFromPixels(*command.sprite, command.quad, command.color)) {
                if (const Cached* t = spriteTexture(*command.sprite)) {
                    drawQuad(t, command.quad, command.color);
                }
            }
            break;
        case DrawKind::Text: {
            // The vector along the quad's upper edge; its length is the width of the line on
            // screen.
            const Vec2 top = command.quad.corner[1] - command.quad.corner[0];
            int pixels =
                std::clamp(static_cast<int>(std::lround(command.emPixels)), 1, kMaxTextPixels);
            // Keep very long lines within what a texture may hold.
            if (top.length() > kMaxTextureSide && command.emPixels > 0) {
                pixels = std::max(1, static_cast<int>(static_cast<float>(pixels) * kMaxTextureSide /
                                                      top.length()));
            }
            if (const Cached* t = textTexture(command.text, pixels)) {
                drawQuad(t, command.quad, command.color);
            }
            break;
        }
        case DrawKind::Rect:
            // A null texture stands for a plain filled quad.
            drawQuad(nullptr, command.quad, command.color);
            break;
    }
}

// Gives the sprite's own texture, uploading it on first use, or null when the pixels or the
// texture cannot be had. Asking for it counts as a use in this frame.
const SdlDrawTarget::Cached* SdlDrawTarget::spriteTexture(const Sprite& sprite) {
    auto it = sprites_.find(sprite.id());
    if (it != sprites_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    const RgbaImage& image = sprite.image();
    // Uploading reads width * height * 4 bytes, so a buffer of another length must be refused
    // first.
    if (image.rgba.size() !=
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u) {
        // insert reports true only for a new id, so a sprite drawn frame after frame is logged
        // once.
        if (failed_.insert(sprite.id()).second) {
            Log::write("draw: the pixels of " + sprite.name() + " cannot be read again");
        }
        return nullptr;
    }
    bool opaque = true;
    // Looks at the alpha bytes, every fourth from index 3, and stops at the first that is not 255.
    // An opaque picture can be drawn without blending and can stand in for the background clear.
    for (std::size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
    const Uint32 format = opaque ? opaqueFormat_ : textureFormat_;
    SDL_Texture* t = makeTexture(renderer_, format, image.width, image.height,
                                 SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
    if (!t) {
        Log::write("draw: no texture for " + sprite.name() + ": " + SDL_GetError());
        return nullptr;
    }
    // The texture holds the pixels now; a sprite that can read them again lets go of its own.
    const Cached* cached = &sprites_
                                .emplace(sprite.id(), Cached{t, frame_, opaque, image.width,
                                                             image.height, format, sprite.id()})
                                .first->second;
    sprite.releasePixels();
    return cached;
}

const SdlDrawTarget::Cached* SdlDrawTarget::textTexture(const std::string& text, int pixels) {
    // The size comes first and ends at the line break, as in 24, line break, Hello. Digits hold no
    // line break, so different sizes and texts cannot share a key.
    std::string key = std::to_string(pixels);
    key += '\n';
    key += text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    TTF_Font* font = TtfFonts::get(pixels);
    if (!font) return nullptr;
    // Rendered in white, so one texture serves any colour: the tint is multiplied in later.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* t = nullptr;
    if (SDL_LockSurface(surface) == 0) {
        t = makeTexture(renderer_, textureFormat_, surface->w, surface->h, surface->format->format,
                        surface->pixels, surface->pitch);
        SDL_UnlockSurface(surface);
    }
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    // Text is not opaque around its letters, hence the false. A new origin number for each
    // rendering keeps a line that was dropped and made again from meeting copies of the old one.
    return &texts_
                .emplace(std::move(key),
                         Cached{t, frame_, false, w, h, textureFormat_, nextTextOrigin_++})
                .first->second;
}

// Returns the texture to blit for an upright picture: a copy with size and colour worked in, found
// or made here, or the source itself. `wanted` goes in as the full tint and, with a copy, comes
// out as what the blit must still apply. When the source is returned it stays unchanged, because
// nothing has been baked.
const SdlDrawTarget::Cached* SdlDrawTarget::shownTexture(const Cached& source, int width,
                                                         int height, const SDL_Rect& wantedPart,
                                                         SDL_Color& wanted) {
    const CopyTint how = copyTint(wanted, source.opaque);
    const bool resized = width != source.width || height != source.height;
    // A picture at its own size and without a tint to bake is already as good as a copy.
    if (!software_ || (!how.tinted && !resized) || width > static_cast<int>(kMaxTextureSide) ||
        height > static_cast<int>(kMaxTextureSide)) {
        return &source;
    }
    // Only a scaled copy is cut to the part on screen; a tinted one is made whole.
    const SDL_Rect part = resized ? wantedPart : SDL_Rect{0, 0, width, height};
    const bool whole = part.x == 0 && part.y == 0 && part.w == width && part.h == height;
    // The key holds the baked colour, not the wanted one, so an opaque picture that fades uses one
    // copy for all its alpha values.
    const ScaledKey key = copyKey(source.origin, width, height, packColor(how.baked), part);
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastFrame = frame_;
        wanted = how.left;
        return &it->second;
    }
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, source.format, SDL_TEXTUREACCESS_STREAMING, part.w, part.h);
    // Without a copy the source is still drawn, scaled and tinted by the renderer.
    if (!t) return &source;
    const bool made =
        copyPixels(source.texture, t, [&](void* from, int fromPitch, void* to, int toPitch) {
            bool copied = false;
            SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(from, source.width, source.height,
                                                                32, fromPitch, source.format);
            SDL_Surface* b =
                SDL_CreateRGBSurfaceWithFormatFrom(to, part.w, part.h, 32, toPitch, source.format);
            const SDL_Rect under = sourceUnder(part, width, height, source.width, source.height);
            if (a && b) {
                // With equal sizes and formats SDL_ConvertPixels is a plain row copy. Stretching
                // takes the pixels under the visible part, or the whole picture for null.
                copied = resized
                             ? SDL_SoftStretchLinear(a, whole ? nullptr : &under, b, nullptr) == 0
                             : SDL_ConvertPixels(width, height, source.format, from, fromPitch,
                                                 source.format, to, toPitch) == 0;
            }
            // The surfaces only wrap the locked pixels, so freeing them leaves the textures
            // intact; a null one is accepted.
            SDL_FreeSurface(a);
            SDL_FreeSurface(b);
            // The tint goes into the copy after scaling; the source must keep its own colours for
            // other tints.
            if (copied && how.tinted) bakeTint(to, toPitch, part.w, part.h, how.baked);
            return copied;
        });
    if (!made) {
        SDL_DestroyTexture(t);
        return &source;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    wanted = how.left;
    return &scaled_
                .emplace(key, Cached{t, frame_, source.opaque, part.w, part.h, source.format,
                                     source.origin})
                .first->second;
}

// Draws a small turned picture from a copy turned beforehand to the nearest step of 10 degrees,
// making it when needed. False means nothing was drawn, and drawQuad goes on with the exact quad.
// The source must have its alpha in the high byte, which drawQuad checks.
bool SdlDrawTarget::drawSmallTurned(const Cached& source, const ScreenQuad& quad, SDL_Color c) {
    const Vec2* k = quad.corner;
    const Vec2 across = k[1] - k[0];
    const Vec2 down = k[3] - k[0];
    const float a = across.length();
    const float b = down.length();
    // Sides below one pixel are refused, which also keeps the divisions by a and b below away from
    // zero.
    if (!software_ || a > kMaxSmallTurnedSide || b > kMaxSmallTurnedSide || a < 1 || b < 1) {
        return false;
    }
    // With y pointing down, an ordinary quad has a positive cross product: (1, 0) and (0, 1) give
    // 1. A negative one means that the picture is mirrored.
    const float cross = across.x * down.y - across.y * down.x;
    const bool mirrored = cross < 0;
    const float degrees = std::atan2(across.y, across.x) * 180.0f / kPi;
    const int steps = static_cast<int>(360.0f / kTurnStepDegrees);
    // atan2 may give a negative angle: -93 degrees is -9 steps, and adding 36 makes turn 27, that
    // is 270 degrees.
    int turn = static_cast<int>(std::lround(degrees / kTurnStepDegrees)) % steps;
    if (turn < 0) turn += steps;
    const int width = static_cast<int>(std::lround(a));
    const int height = static_cast<int>(std::lround(b));
    const float angle = static_cast<float>(turn) * kTurnStepDegrees * kPi / 180.0f;
    const float cs = std::cos(angle);
    const float sn = std::sin(angle);
    // The turned picture's box, in whole pixels.
    const int boxW = static_cast<int>(std::ceil(std::fabs(cs) * a + std::fabs(sn) * b)) + 1;
    // A 40 x 20 picture at 30 degrees spans 44.6 x 37.3 pixels, so its box is 46 x 39. The extra
    // pixel gives the blended edge room.
    const int boxH = static_cast<int>(std::ceil(std::fabs(sn) * a + std::fabs(cs) * b)) + 1;
    // The colour is baked into the copy; the alpha, which fades from frame to frame, is not.
    const Uint32 packed = packColor({c.r, c.g, c.b, 255});
    // The fourth value tells copies apart: upright ones have 0, turned ones 1 + turn, mirrored
    // ones -1 - turn. Turn 0 thus gives 1 or -1 and does not meet an upright copy.
    const ScaledKey key{source.origin, width, height, mirrored ? -1 - turn : 1 + turn, packed};
    // In the order blue, green, red, as acc gathers them.
    const float tint[4] = {static_cast<float>(c.b) / 255.0f, static_cast<float>(c.g) / 255.0f,
                           static_cast<float>(c.r) / 255.0f, 1.0f};

    const Cached* shown = nullptr;
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastFrame = frame_;
        shown = &it->second;
    } else {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STREAMING, boxW, boxH);
        if (!t) return false;
        const bool made =
            copyPixels(source.texture, t, [&](void* from, int fromPitch, void* to, int toPitch) {
                // Each pixel of the box, back into the picture: straight along the turned edges,
                // sampled between the four nearest pixels, weighted by their alpha.
                const auto* src = static_cast<const std::uint8_t*>(from);
                // Picture pixels per screen pixel along each side, so that turning and scaling
                // happen in one pass.
                const float su = static_cast<float>(source.width) / a;
                const float sv = static_cast<float>(source.height) / b;
                const float side = mirrored ? -1.0f : 1.0f;
                // Picture coordinates (u, v) of a box pixel are affine in its column: start of
                // the row plus a step per column.
                const float du = cs * su;
                // The same factors as in the row's start below: v changes by this for one column
                // to the right. The two must change together, or the picture shears.
                const float dv = -side * sn * sv;
                for (int y = 0; y < boxH; ++y) {
                    auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(to) +
                                                          static_cast<std::ptrdiff_t>(y) * toPitch);
                    const float dx0 = 0.5f - static_cast<float>(boxW) / 2;
                    const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(boxH) / 2;
                    // The offset from the box's centre is turned back, moved to the picture's
                    // corner by a / 2, and scaled. The -0.5 puts whole numbers on pixel centres:
                    // without a turn, for a picture 20 wide shown at 10, the middle gives 5 * 2 -
                    // 0.5 = 9.5, halfway between pixels 9 and 10.
                    float u = (dx0 * cs + dy * sn + a / 2) * su - 0.5f;
                    float v = (side * (-dx0 * sn + dy * cs) + b / 2) * sv - 0.5f;
                    for (int x = 0; x < boxW; ++x, u += du, v += dv) {
                        const int u0 = static_cast<int>(std::floor(u));
                        const int v0 = static_cast<int>(std::floor(v));
                        Uint32 out = 0;
                        // Starts at -1 because the right or lower neighbours of such a point still
                        // lie in the picture; this gives the soft edge.
                        if (u0 >= -1 && v0 >= -1 && u0 < source.width && v0 < source.height) {
                            const float fu = u - static_cast<float>(u0);
                            const float fv = v - static_cast<float>(v0);
                            float acc[4] = {0, 0, 0, 0};  // B, G, R weighted by alpha; alpha
                            // Left and right above, then left and right below, matching the two
                            // bits of tap; together they make 1.
                            const float weights[4] = {(1 - fu) * (1 - fv), fu * (1 - fv),
                                                      (1 - fu) * fv, fu * fv};
                            for (int tap = 0; tap < 4; ++tap) {
                                const int tx = u0 + (tap & 1);
                                const int ty = v0 + (tap >> 1);
                                if (tx < 0 || ty < 0 || tx >= source.width || ty >= source.height) {
                                    // A neighbour outside the picture adds no alpha, so the edge
                                    // fades out and does not darken.
                                    continue;
                                }
                                const Uint32 value = *reinterpret_cast<const Uint32*>(
                                    src + static_cast<std::ptrdiff_t>(ty) * fromPitch + tx * 4);
                                // Colours count by their alpha, so the unseen colour of a
                                // transparent pixel does not bleed into its neighbours.
                                const float alpha = static_cast<float>(value >> 24) * weights[tap];
                                acc[0] += static_cast<float>(value & 0xff) * alpha;
                                acc[1] += static_cast<float>((value >> 8) & 0xff) * alpha;
                                acc[2] += static_cast<float>((value >> 16) & 0xff) * alpha;
                                acc[3] += alpha;
                            }
                            // Below this the pixel stays fully transparent, and the division
                            // cannot meet zero.
                            if (acc[3] > 0.5f) {
                                // Divides the alpha weight out again. Halfway between opaque red
                                // and a transparent pixel, acc[3] is 127.5; the red comes out at
                                // 255 with alpha 127.
                                const float inverse = 1.0f / acc[3];
                                auto channel = [&](float sum, float scale) {
                                    return static_cast<Uint32>(
                                        std::clamp(sum * inverse * scale, 0.0f, 255.0f));
                                };
                                out = (static_cast<Uint32>(std::min(acc[3], 255.0f)) << 24) |
                                      (channel(acc[2], tint[2]) << 16) |
                                      (channel(acc[1], tint[1]) << 8) | channel(acc[0], tint[0]);
                            }
                        }
                        // Written for pixels outside the picture too, as a newly locked texture is
                        // not guaranteed to be empty.
                        row[x] = out;
                    }
                }
                return true;
            });
        if (!made) {
            SDL_DestroyTexture(t);
            return false;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        shown =
            &scaled_
                 .emplace(key, Cached{t, frame_, false, boxW, boxH, source.format, source.origin})
                 .first->second;
    }
    // The middle of the diagonal is the quad's centre whatever the turn; the box is laid around it
    // on whole pixels, so the blit is not scaled.
    const Vec2 centre = (k[0] + k[2]) * 0.5f;
    const SDL_Rect dst{static_cast<int>(std::lround(centre.x - static_cast<float>(boxW) / 2)),
                       static_cast<int>(std::lround(centre.y - static_cast<float>(boxH) / 2)), boxW,
                       boxH};
    // The colour is in the copy already, so the modulation is set to white and only the alpha is
    // applied.
    SDL_SetTextureColorMod(shown->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(shown->texture, c.a);
    SDL_RenderCopy(renderer_, shown->texture, nullptr, &dst);
    return true;
}

SdlDrawTarget::ScaledKey SdlDrawTarget::copyKey(std::uint64_t origin, int width, int height,
                                                Uint32 tint, const SDL_Rect& part) {
    // A part that is the whole picture is left out of the key. shownTexture, drawFromCopy and
    // drawScaledFromPixels build their keys here, so that one finds what another has made.
    if (part.x == 0 && part.y == 0 && part.w == width && part.h == height) {
        return {origin, width, height, 0, tint};
    }
    return {origin, width, height, 0, tint, part.x, part.y, part.w, part.h};
}

// Works out where an upright quad lands, how it is flipped and which part of it is needed. False
// means the quad is turned; true with onScreen false means there is nothing to draw. width and
// height are the picture's own size, against which scaling is judged.
bool SdlDrawTarget::placeUpright(const ScreenQuad& quad, int width, int height,
                                 Placement& p) const {
    const Vec2* k = quad.corner;
    constexpr float kEpsilon = 0.01f;
    const bool upright =
        std::fabs(k[0].y - k[1].y) < kEpsilon && std::fabs(k[2].y - k[3].y) < kEpsilon &&
        std::fabs(k[0].x - k[3].x) < kEpsilon && std::fabs(k[1].x - k[2].x) < kEpsilon;
    if (!upright) return false;
    // Whole pixels, so that a picture at its own size is blended without scaling.
    const int x0 = static_cast<int>(std::lround(std::min(k[0].x, k[1].x)));
    // The edges are rounded, not the width, so neighbours that share an edge still meet: 10.4 to
    // 110.4 becomes 10 to 110.
    const int x1 = static_cast<int>(std::lround(std::max(k[0].x, k[1].x)));
    const int y0 = static_cast<int>(std::lround(std::min(k[0].y, k[3].y)));
    const int y1 = static_cast<int>(std::lround(std::max(k[0].y, k[3].y)));
    p.dst = {x0, y0, x1 - x0, y1 - y0};
    p.flip = SDL_FLIP_NONE;
    // The corners run from the picture's top left clockwise, so a second corner left of the first
    // means a horizontal flip.
    if (k[1].x < k[0].x) p.flip |= SDL_FLIP_HORIZONTAL;
    if (k[3].y < k[0].y) p.flip |= SDL_FLIP_VERTICAL;
    p.part = {0, 0, p.dst.w, p.dst.h};
    p.onScreen = p.dst.w > 0 && p.dst.h > 0;
    // A picture scaled to another size is copied only where it is on screen (a background
    // wider than the window, say).
    const bool resized = p.dst.w != width || p.dst.h != height;
    // A flipped picture stays whole, since the part is measured from the left and top without
    // regard to the flip.
    if (p.onScreen && resized && p.flip == SDL_FLIP_NONE) {
        const SDL_Rect screen{0, 0, width_, height_};
        SDL_Rect visible;
        p.onScreen = SDL_IntersectRect(&p.dst, &screen, &visible) == SDL_TRUE;
        // The part is relative to the placed picture: one 1000 wide at x -100 in a window 800 wide
        // has its part at x 100 with width 800.
        if (p.onScreen) p.part = {visible.x - p.dst.x, visible.y - p.dst.y, visible.w, visible.h};
    }
    return true;
}

// Draws from a ready copy without touching the sprite's texture or pixels, so neither needs to be
// kept for a picture that is shown through copies.
bool SdlDrawTarget::drawFromCopy(const Sprite& sprite, const ScreenQuad& quad, Color color) {
    if (!software_) return false;
    Placement p;
    if (!placeUpright(quad, sprite.pixelWidth(), sprite.pixelHeight(), p) || !p.onScreen) {
        return false;
    }
    const SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    auto find = [&](Uint8 alpha) -> Cached* {
        auto it = scaled_.find(
            copyKey(sprite.id(), p.dst.w, p.dst.h, packColor({c.r, c.g, c.b, alpha}), p.part));
        return it == scaled_.end() ? nullptr : &it->second;
    };
    // A copy with the tint's alpha in it is drawn as it is; an opaque picture's copy keeps no
    // alpha, which the draw then applies (see shownTexture).
    SDL_Color mod{255, 255, 255, 255};
    Cached* copy = find(c.a);
    // At alpha 128 the copy with 128 baked in is sought first, then the one at 255 with 128 left
    // to the draw. The second is taken only if opaque; for other pictures the alpha belongs in the
    // copy.
    if (!copy && c.a != 255) {
        copy = find(255);
        if (copy && !copy->opaque) copy = nullptr;
        mod.a = c.a;
    }
    if (!copy) return false;
    copy->lastFrame = frame_;
    blitUpright(*copy, false, p, mod);
    return true;
}

bool SdlDrawTarget::drawScaledFromPixels(const Sprite& sprite, const ScreenQuad& quad,
                                         Color color) {
    // Only with the pixels at hand (a picture read for the first time): a picture whose pixels
    // were let go already is read once more into a texture of its own, which then serves the
    // sizes it takes next (in a tween, a new one every frame).
    if (!software_ || sprites_.count(sprite.id()) != 0 ||
        (sprite.wasRead() && !sprite.holdsPixels())) {
        return false;
    }
    Placement p;
    if (!placeUpright(quad, sprite.pixelWidth(), sprite.pixelHeight(), p) || !p.onScreen) {
        return false;
    }
    const bool resized = p.dst.w != sprite.pixelWidth() || p.dst.h != sprite.pixelHeight();
    // At its own size the picture needs no scaled copy, and the sprite's texture serves it.
    if (!resized || p.dst.w > static_cast<int>(kMaxTextureSide) ||
        p.dst.h > static_cast<int>(kMaxTextureSide)) {
        return false;
    }
    const RgbaImage& image = sprite.image();
    if (image.rgba.size() !=
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u) {
        return false;  // the ordinary path logs it
    }
    bool opaque = true;
    for (std::size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
    const CopyTint how =
        copyTint({byte(color.r), byte(color.g), byte(color.b), byte(color.a)}, opaque);
    const SDL_Rect& part = p.part;
    const bool whole = part.x == 0 && part.y == 0 && part.w == p.dst.w && part.h == p.dst.h;
    // draw has just tried drawFromCopy, so no copy with this key exists and the emplace below does
    // insert.
    const ScaledKey key = copyKey(sprite.id(), p.dst.w, p.dst.h, packColor(how.baked), part);

    const Uint32 format = opaque ? opaqueFormat_ : textureFormat_;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, part.w, part.h);
    if (!t) return false;
    void* to = nullptr;
    int toPitch = 0;
    bool made = false;
    if (SDL_LockTexture(t, nullptr, &to, &toPitch) == 0) {
        // Scaled in the picture's own byte order straight into the copy, then turned into the
        // window's layout in place.
        SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
            image.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* b = SDL_CreateRGBSurfaceWithFormatFrom(to, part.w, part.h, 32, toPitch,
                                                            SDL_PIXELFORMAT_RGBA32);
        const SDL_Rect under = sourceUnder(part, p.dst.w, p.dst.h, image.width, image.height);
        made = a && b && SDL_SoftStretchLinear(a, whole ? nullptr : &under, b, nullptr) == 0;
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
        if (made) {
            // Must come before the tint: bakeTint expects blue in the low byte, while the scaled
            // pixels still have red there.
            swapRedAndBlue(to, toPitch, to, toPitch, part.w, part.h);
            if (how.tinted) bakeTint(to, toPitch, part.w, part.h, how.baked);
        }
        SDL_UnlockTexture(t);
    }
    if (!made) {
        SDL_DestroyTexture(t);
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const Cached& copy =
        scaled_.emplace(key, Cached{t, frame_, opaque, part.w, part.h, format, sprite.id()})
            .first->second;
    // The copy holds what this size needs, so the sprite may let go of its pixels. From then on
    // the check at the top sends new sizes to the sprite's texture.
    sprite.releasePixels();
    blitUpright(copy, false, p, how.left);
    return true;
}

void SdlDrawTarget::blitUpright(const Cached& shown, bool isSource, const Placement& p,
                                SDL_Color mod) {
    // Records that the source was drawn as itself; evictSources uses this to decide how long it is
    // kept.
    if (isSource) shown.lastDirect = frame_;
    // A source is stretched over the whole placement, while a copy holds just the visible part and
    // goes to that part's place at its own size.
    const SDL_Rect at =
        isSource ? p.dst : SDL_Rect{p.dst.x + p.part.x, p.dst.y + p.part.y, p.part.w, p.part.h};
    // Only then is every pixel under the picture replaced, so that the background there can be
    // skipped and blending turned off.
    const bool covers = shown.opaque && mod.a == 255;
    // The first picture of a frame is mostly an opaque background: the frame is cleared only
    // around it.
    clearAround(covers ? &at : nullptr);
    SDL_SetTextureBlendMode(shown.texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(shown.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(shown.texture, mod.a);
    if (p.flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(renderer_, shown.texture, nullptr, &at);
    } else {
        SDL_RenderCopyEx(renderer_, shown.texture, nullptr, &at, 0.0, nullptr,
                         static_cast<SDL_RendererFlip>(p.flip));
    }
}

// Draws a quad by the simplest way that fits: a fill or blit when it is upright, a copy turned
// beforehand when it is small, and otherwise two triangles.
void SdlDrawTarget::drawQuad(const Cached* texture, const ScreenQuad& quad, Color color) {
    const SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    if (!texture) {
        // The size 0, 0 makes a visible rectangle count as resized, so placeUpright also tests it
        // against the screen.
        if (Placement p; placeUpright(quad, 0, 0, p)) {
            if (!p.onScreen) return;
            clearAround(nullptr);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &p.dst);
            return;
        }
    } else if (Placement p; placeUpright(quad, texture->width, texture->height, p)) {
        if (!p.onScreen) return;
        SDL_Color mod = c;
        // mod is passed by reference and comes back without what the copy has baked in, so the
        // tint is not applied twice.
        const Cached* shown = shownTexture(*texture, p.dst.w, p.dst.h, p.part, mod);
        blitUpright(*shown, shown == texture, p, mod);
        return;
    }
    // A turned quad leaves corners of its box open, so the whole frame is cleared.
    clearAround(nullptr);
    // Only this layout has the alpha that the turned copy is weighted by; an opaque picture in a
    // layout without alpha goes to the triangles.
    if (texture && texture->format == SDL_PIXELFORMAT_ARGB8888 &&
        drawSmallTurned(*texture, quad, c)) {
        return;
    }
    SDL_Texture* t = texture ? texture->texture : nullptr;
    if (t) {
        // The tint travels in the vertices here. A modulation left on the texture by an earlier
        // upright draw would be multiplied in as well.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    // The picture's corners in the order of quad.corner: top left, top right, bottom right, bottom
    // left.
    static const SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {quad.corner[i].x, quad.corner[i].y};
        v[i].color = c;
        v[i].tex_coord = kUv[i];
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, kIndices, 6);
}

}  // namespace engine
