#pragma once
// The rectangle of a UI element, in its own units (reference pixels under a UiCanvas): a size
// and a pivot, the point of the rectangle that sits on the object's position ((0, 0) bottom
// left, (1, 1) top right, the centre by default). Images are drawn into it; buttons and input
// fields are hit inside it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace engine {

class UiRect : public Component {
  public:
    UiRect() = default;
    explicit UiRect(Vec2 size, Vec2 pivot = {0.5f, 0.5f}) : size_(size), pivot_(pivot) {}

    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }

    // The bottom-left corner in the object's own space.
    Vec2 rectOrigin() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y}; }
    // The centre in the object's own space.
    Vec2 rectCenter() const { return {(0.5f - pivot_.x) * size_.x, (0.5f - pivot_.y) * size_.y}; }
    Bounds bounds() const;

  private:
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
