#pragma once
// Draws a world: after World::step, every visible SpriteRenderer, TextLabel (UiText included),
// UiImage, ParticleSystem and the caret of the focused UiInputField, mapped to the screen
// through the main camera (Camera::mainView) at the current Screen size.
//
// Drawing order: first the world, then the UI (what lies on or below a UiCanvas). Within the
// world, lower sorting orders first; at equal orders the farther (larger z) first; then the
// order of the scene's objects (depth first, a parent before its children). Within the UI, the
// canvases by their sorting order, then the same rules. Group alpha (CanvasGroup) multiplies
// into every colour below it; what ends fully transparent or off screen is left out. Where the
// camera shows the world only between two heights, a world object wholly beyond them is left
// out too and one partly beyond them is clipped to them; the UI, the scenery and what the
// pointer holds (a piece a finger carries past them stays in sight until it is let go) are not.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawTarget.h"

namespace engine {

class World;

class SceneRenderer {
  public:
    // The background of a frame.
    static constexpr Color kBackground{0.19f, 0.30f, 0.47f, 1.0f};

    // What the world shows now, in drawing order. Lays out the UI canvases first.
    static std::vector<DrawCommand> collect(World& world);
    // Collects and draws one frame of Screen::width() x Screen::height() pixels.
    static void render(World& world, DrawTarget& target, Color background = kBackground);
};

}  // namespace engine
