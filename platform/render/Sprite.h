#pragma once
// A picture that can be drawn: a name, its pixels (8-bit RGBA, rows from the top) and a pivot.
// Pictures are laid out at 100 pixels per world unit, so a 220 x 96 picture is 2.2 x 0.96 world
// units at scale 1 (and 220 x 96 reference pixels in the UI overlay). The pivot is the point of
// the picture that sits on its object's position, (0, 0) the bottom left and (1, 1) the top
// right; it is the centre unless said otherwise.
//
// Sprites are immutable and shared (std::shared_ptr); backends cache one texture per sprite,
// keyed by id().
#include <cstdint>
#include <memory>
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
    const RgbaImage& image() const { return image_; }
    // Unique for the run; never reused.
    std::uint64_t id() const { return id_; }

  private:
    Sprite(std::string name, RgbaImage image, Vec2 pivot);

    std::string name_;
    RgbaImage image_;
    Vec2 pivot_;
    std::uint64_t id_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
