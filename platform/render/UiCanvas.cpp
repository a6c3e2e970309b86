#include "platform/render/UiCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"

namespace engine {

void UiCanvas::layout() {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const CameraView view = Camera::mainView();
    const Vec3 bottomLeft = view.screenToWorldPoint({0, h, 0});
    const Vec3 topRight = view.screenToWorldPoint({w, 0, 0});
    Vec3 scale{(topRight.x - bottomLeft.x) / static_cast<float>(Screen::kReferenceWidth),
               (topRight.y - bottomLeft.y) / static_cast<float>(Screen::kReferenceHeight), 1.0f};
    Transform& t = transform();
    if (const Transform* parent = t.parent()) {
        const Vec3 p = parent->lossyScale();
        auto over = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        scale = {over(scale.x, p.x), over(scale.y, p.y), over(scale.z, p.z)};
    }
    t.setEulerAngles({});
    t.setPosition({bottomLeft.x, bottomLeft.y, depth_});
    t.setLocalScale(scale);
}

void UiCanvas::layoutAll(World& world) {
    for (UiCanvas* c : world.findObjectsOfType<UiCanvas>()) {
        if (c->isActiveAndEnabled()) c->layout();
    }
}

UiCanvas* UiCanvas::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (auto* c = o->getComponent<UiCanvas>()) return c;
    }
    return nullptr;
}

}  // namespace engine
