#pragma once
// Engine use: the hit area of a UI button or input field. The area is the element's UiRect,
// else its UiImage's picture, else the text of its UiText. A widget without a collider of its
// own gets a BoxCollider2D that it keeps fitted to that area every frame.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class BoxCollider2D;

class UiHitArea {
  public:
    // The area in the object's own space: bottom-left corner and size. False when the object
    // has none of the three.
    static bool localRect(const GameObject& object, Vec2& origin, Vec2& size);

    // Adds a fitted BoxCollider2D when the object has no collider; remembers it.
    void attach(GameObject& object);
    // Keeps the remembered collider fitted.
    void fit(GameObject& object);

  private:
    Ref<BoxCollider2D> owned_;
};

}  // namespace engine
