/*
 * Turns a pointer release into a click if it falls on an enabled collider of the button's object,
 * whose hit area is attached in awake() and refitted in update().
 */
#include "platform/render/UiButton.h"

#include "platform/core/GameObject.h"
#include "platform/input/Collider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"

namespace engine {

void UiButton::click() {
    if (onClick) onClick();
}

void UiButton::awake() {
    hitArea_.attach(gameObject());
}

void UiButton::update() {
    hitArea_.fit(gameObject());
}

void UiButton::onPointerUp() {
    // Released elsewhere: the child slid off the button, no click.
    const Vec2 screen = PointerInput::get().screenPosition();
    const Vec2 world = Camera::mainView().screenToWorldPoint({screen.x, screen.y, 0}).xy();
    for (Collider2D* c : gameObject().getComponents<Collider2D>()) {
        if (c->enabled() && c->overlapPoint(world)) {
            click();
            // Stops at the first hit, so overlapping colliders give one click.
            return;
        }
    }
}

}  // namespace engine
