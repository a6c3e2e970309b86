/*
 * Gives the rectangle a picture covers, from its object's UiRect or else from the sprite's pixels
 * and pivot.
 */
#include "platform/render/UiImage.h"

#include "platform/core/GameObject.h"
#include "platform/render/UiRect.h"

namespace engine {

void UiImage::localRect(Vec2& origin, Vec2& size) const {
    if (const UiRect* rect = gameObject().getComponent<UiRect>()) {
        origin = rect->rectOrigin();
        size = rect->size();
        return;
    }
    if (!sprite_) {
        origin = {};
        size = {};
        return;
    }
    size = {static_cast<float>(sprite_->pixelWidth()), static_cast<float>(sprite_->pixelHeight())};
    // A 200 x 100 sprite with pivot (0.5, 0.5) gets the corner (-100, -50).
    origin = {-sprite_->pivot().x * size.x, -sprite_->pivot().y * size.y};
}

}  // namespace engine
