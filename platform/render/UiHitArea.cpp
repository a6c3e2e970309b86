/*
 * Finds the rectangle in which a widget can be hit and keeps a collider over it: attach adds the
 * collider, and fit copies the present rectangle into it whenever it is called.
 */
#include "platform/render/UiHitArea.h"

#include "platform/core/GameObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"

namespace engine {

bool UiHitArea::localRect(const GameObject& object, Vec2& origin, Vec2& size) {
    if (const auto* rect = object.getComponent<UiRect>()) {
        origin = rect->rectOrigin();
        size = rect->size();
        return true;
    }
    // An image without a sprite is passed over, so that a text gets its turn.
    if (const auto* image = object.getComponent<UiImage>(); image && image->sprite()) {
        image->localRect(origin, size);
        return true;
    }
    if (const auto* text = object.getComponent<TextLabel>()) {
        origin = text->rectOrigin();
        size = {text->width(), text->height()};
        return true;
    }
    return false;
}

void UiHitArea::attach(GameObject& object) {
    // With a collider of the object's own, owned_ stays unset and fit does nothing.
    if (object.getComponent<Collider2D>()) return;
    owned_ = refTo(&object.addComponent<BoxCollider2D>());
    fit(object);
}

void UiHitArea::fit(GameObject& object) {
    BoxCollider2D* box = owned_.get();
    if (!box) return;
    Vec2 origin;
    Vec2 size;
    if (!localRect(object, origin, size)) return;
    box->size = size;
    // The offset is the rectangle's centre: corner (0, 0) and size (100, 40) give (50, 20).
    box->offset = {origin.x + size.x * 0.5f, origin.y + size.y * 0.5f};
}

}  // namespace engine
