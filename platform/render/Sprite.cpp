/*
 * Makes sprites from decoded pixels, a flat colour or a reload function, and decides when their
 * pixels are in memory. The factories check the size before the private constructor runs, so a
 * sprite has a positive width and height. Those stay fixed while the pixel buffer comes and goes:
 * image() fills it through the reload, releasePixels() empties it.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

// Atomic, so sprites made on different threads still get distinct ids.
std::atomic<std::uint64_t> g_nextId{1};

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Sprite::Sprite(std::string name, RgbaImage image, Vec2 pivot)
    : name_(std::move(name)), image_(std::move(image)), pivot_(pivot), id_(g_nextId++) {}

std::shared_ptr<Sprite> Sprite::fromImage(std::string name, RgbaImage image, Vec2 pivot) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    // Widened before multiplying, so a large picture does not overflow int; 220 x 96 needs 84480
    // bytes.
    const auto expected =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u;
    if (image.rgba.size() != expected) return nullptr;
    return std::shared_ptr<Sprite>(new Sprite(std::move(name), std::move(image), pivot));
}

std::shared_ptr<Sprite> Sprite::deferred(std::string name, int width, int height, Reload reload,
                                         Vec2 pivot) {
    if (width <= 0 || height <= 0 || !reload) return nullptr;
    RgbaImage image;
    image.width = width;
    image.height = height;
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(name), std::move(image), pivot));
    sprite->reload_ = std::move(reload);
    // The member starts out true, which suits sprites made with pixels; here nothing has been read
    // yet.
    sprite->read_ = false;
    return sprite;
}

// The reference is to the sprite's own buffer, so a later releasePixels() empties it for a caller
// still holding it.
const RgbaImage& Sprite::image() const {
    if (image_.rgba.empty() && reload_) {
        // Set before the reload runs, so a failed try counts as well. The buffer then stays empty
        // and the next call tries again.
        read_ = true;
        if (auto again = reload_();
            again && again->width == image_.width && again->height == image_.height &&
            again->rgba.size() == static_cast<std::size_t>(image_.width) *
                                      static_cast<std::size_t>(image_.height) * 4u) {
            image_.rgba = std::move(again->rgba);
        }
    }
    return image_;
}

void Sprite::releasePixels() const {
    // Swapping with a new vector gives the memory back; clear() would keep the capacity.
    if (reload_) std::vector<std::uint8_t>().swap(image_.rgba);
}

std::shared_ptr<Sprite> Sprite::solid(std::string name, int width, int height, Color color) {
    if (width <= 0 || height <= 0) return nullptr;
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    const std::uint8_t px[4] = {channel(color.r), channel(color.g), channel(color.b),
                                channel(color.a)};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        std::copy(px, px + 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return fromImage(std::move(name), std::move(image));
}

}  // namespace engine
