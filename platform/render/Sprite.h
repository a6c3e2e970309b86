#pragma once
// A picture that can be drawn: a name, its pixels (8-bit RGBA, rows from the top) and a pivot.
// Pictures are laid out at 100 pixels per world unit, so a 220 x 96 picture is 2.2 x 0.96 world
// units at scale 1 (and 220 x 96 reference pixels in the UI overlay). The pivot is the point of
// the picture that sits on its object's position, (0, 0) the bottom left and (1, 1) the top
// right; it is the centre unless said otherwise.
//
// Sprites are immutable and shared (std::shared_ptr); backends cache one texture per sprite,
// keyed by id(). A sprite read from a file can let go of its pixels once a backend holds them
// in a texture (releasePixels); image() then reads the file again when they are needed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/web/RgbaImage.h"

namespace engine {

class Sprite {
  public:
    static constexpr float kPixelsPerUnit = 100.0f;

    // A sprite from decoded pixels (a picture file, a download). Null when the image is empty
    // or its pixel buffer does not match its size.
    static std::shared_ptr<Sprite> fromImage(std::string name, RgbaImage image,
                                             Vec2 pivot = {0.5f, 0.5f});
    // A plain rectangle of one colour.
    static std::shared_ptr<Sprite> solid(std::string name, int width, int height, Color color);

    // Gives the pixels again after releasePixels() (a picture file read anew). A reload whose
    // size differs from the sprite's is not used.
    using Reload = std::function<std::optional<RgbaImage>()>;
    // A sprite of a known size whose pixels are read by `reload` when first needed (a picture
    // file whose header was read). Null for an empty size.
    static std::shared_ptr<Sprite> deferred(std::string name, int width, int height, Reload reload,
                                            Vec2 pivot = {0.5f, 0.5f});
    void setReload(Reload reload) { reload_ = std::move(reload); }

    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& name() const { return name_; }
    int pixelWidth() const { return image_.width; }
    int pixelHeight() const { return image_.height; }
    // Size in world units (pixels / 100).
    Vec2 size() const {
        return {static_cast<float>(image_.width) / kPixelsPerUnit,
                static_cast<float>(image_.height) / kPixelsPerUnit};
    }
    Vec2 pivot() const { return pivot_; }
    // The pixels; read again when they were released. Empty pixels (rgba.size() == 0) when
    // that fails.
    const RgbaImage& image() const;
    // Drops the pixels when they can be read again (a sprite made with a reload); a sprite
    // without one keeps them.
    void releasePixels() const;
    bool holdsPixels() const { return !image_.rgba.empty(); }
    // Whether the pixels were ever there: made with them, or read (or tried) by image().
    bool wasRead() const { return read_; }
    // Unique for the run; never reused.
    std::uint64_t id() const { return id_; }

  private:
    Sprite(std::string name, RgbaImage image, Vec2 pivot);

    std::string name_;
    mutable RgbaImage image_;
    Reload reload_;
    mutable bool read_ = true;
    Vec2 pivot_;
    std::uint64_t id_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
