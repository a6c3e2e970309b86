/*
 * Remembers the place and window size at creation, then compares the size each frame and restores
 * the place after a change.
 */
#include "shell/menus/KeepPlace.h"

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/tween/Tween.h"

namespace shell {

void KeepPlace::awake() {
    place_ = transform().localPosition();
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
}

void KeepPlace::update() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    if (w == width_ && h == height_) return;
    // Returning before the new size is stored keeps the difference alive, so this check repeats
    // each frame until no tween is left.
    if (engine::Tween::count(gameObject()) > 0) return;  // once the move is over
    transform().setLocalPosition(place_);
    width_ = w;
    height_ = h;
}

}  // namespace shell
