#pragma once
// A picture of the UI overlay. It fills the UiRect of its object when there is one; otherwise it
// is drawn at its pixel size (one reference pixel per picture pixel under a UiCanvas) with the
// sprite's pivot on the object's position.
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

class UiImage : public Component {
  public:
    UiImage() = default;
    explicit UiImage(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    std::optional<int> drawOrder() const override { return sortingOrder_; }

    // The rectangle drawn, in the object's own units: bottom-left corner and size.
    void localRect(Vec2& origin, Vec2& size) const;

  private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    int sortingOrder_ = 0;
};

}  // namespace engine
