#pragma once
// Draws a sprite at its object's transform: the picture's pivot sits on the object's position,
// its size is the sprite's world size times the object's scale, and its colour (with alpha)
// tints it. Higher sorting orders are drawn on top; the pointer also prefers them
// (drawOrder()). Nothing is drawn without a sprite or while disabled or inactive.
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    std::optional<int> drawOrder() const override { return sortingOrder_; }

    // The sprite's four corners in world space: bottom left, bottom right, top right, top left.
    // All at the object's position without a sprite.
    void worldCorners(Vec3 out[4]) const;
    // The world box around those corners.
    Bounds bounds() const;

  private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    int sortingOrder_ = 0;
};

}  // namespace engine
