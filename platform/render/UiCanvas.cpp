/*
 * Fits the reference frame into the main camera's view and passes the leftover room to the anchors
 * and covers below. A layout reads the screen and camera afresh, so it can be repeated at any
 * time.
 */
#include "platform/render/UiCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/UiAnchor.h"
#include "platform/render/UiCover.h"

#include <algorithm>

namespace engine {

void UiCanvas::layout() {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const CameraView view = Camera::mainView();
    // Screen y counts down from the top, so the bottom left corner is at y = h.
    const Vec3 bottomLeft = view.screenToWorldPoint({0, h, 0});
    const Vec3 topRight = view.screenToWorldPoint({w, 0, 0});
    const float refW = static_cast<float>(Screen::kReferenceWidth);
    const float refH = static_cast<float>(Screen::kReferenceHeight);
    const float spanX = topRight.x - bottomLeft.x;
    const float spanY = topRight.y - bottomLeft.y;
    // World units per reference pixel, taken from the tighter axis. A view of 13.66 x 7.68 units
    // gives min(0.01334, 0.01) = 0.01, and the margin becomes ((1366 - 1024) / 2, 0) = (171, 0).
    const float k = std::min(spanX / refW, spanY / refH);
    margin_ = k > 0.0f ? Vec2{std::max(0.0f, (spanX / k - refW) * 0.5f),
                              std::max(0.0f, (spanY / k - refH) * 0.5f)}
                       : Vec2{0.0f, 0.0f};
    Vec3 scale{k, k, 1.0f};
    Transform& t = transform();
    if (const Transform* parent = t.parent()) {
        const Vec3 p = parent->lossyScale();
        // The local scale is divided by the parent's so that the canvas ends up at k in the world;
        // a parent scale of zero gives 0 instead of a division by zero.
        auto over = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        scale = {over(scale.x, p.x), over(scale.y, p.y), over(scale.z, p.z)};
    }
    t.setEulerAngles({});
    t.setPosition({bottomLeft.x + margin_.x * k, bottomLeft.y + margin_.y * k, depth_});
    t.setLocalScale(scale);
    // Anchors and covers come after margin_ is renewed, as they place and size themselves from it.
    for (UiAnchor* anchor : gameObject().getComponentsInChildren<UiAnchor>(true)) {
        anchor->apply(margin_);
    }
    for (UiCover* cover : gameObject().getComponentsInChildren<UiCover>(true)) {
        cover->apply(margin_);
    }
}

void UiCanvas::layoutAll(World& world) {
    for (UiCanvas* c : world.findObjectsOfType<UiCanvas>()) {
        if (c->isActiveAndEnabled()) c->layout();
    }
}

// Does not ask whether the canvas is enabled, unlike layoutAll().
UiCanvas* UiCanvas::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (auto* c = o->getComponent<UiCanvas>()) return c;
    }
    return nullptr;
}

}  // namespace engine
