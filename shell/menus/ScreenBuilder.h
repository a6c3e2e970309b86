#pragma once
// Small helpers the menu scenes share to put their objects together: the camera, the UI canvas,
// pictures, buttons and labels. Positions and sizes on a canvas are reference pixels of the
// 1024 x 768 frame (origin at the bottom left, y up).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/UiButton.h"

namespace engine {
class UiText;
class World;
}  // namespace engine

namespace shell::screen {

using engine::pictureOr;

// "Main Camera" at `position` with the orthographic size `size`.
engine::GameObject& addCamera(engine::World& world, engine::Vec3 position = {5.12f, 3.84f, -10.0f},
                              float size = 3.84f);

// "ScreenScaler" at `centre` (the middle of the reference frame as the camera sees it) with its
// camera, and under it the sky-and-hills background, which covers the whole window in
// proportion with the hills on its bottom edge, and the sun ("Sun") at its place in the frame;
// world objects put straight under the returned object are stretched with the
// screen, so pictures go under addContent or addPinned instead.
engine::GameObject& addScaledBackground(engine::World& world, engine::GameObject& camera,
                                        engine::Vec3 centre = {5.12f, 3.84f, 0.0f});

// Under the scaler: the scene's 10.24 x 7.68 layout, centred and kept in proportion at the
// largest size that fits the window. Children's local positions are reference units from the
// middle of the frame.
engine::GameObject& addContent(engine::World& world, engine::GameObject& scaler,
                               std::string name = "Content");

// Keeps a UI element made for the 1024 x 768 frame to the window's edges: `side` per axis is -1
// (left, bottom), 0 (with the frame) or 1 (right, top). Its place in the frame is its current
// local position.
void pinToWindow(engine::GameObject& element, engine::Vec2 side);

// A root object with a UiCanvas; a higher sorting order is drawn on top, a smaller depth is hit
// first by the pointer.
engine::GameObject& addCanvas(engine::World& world, std::string name, int sortingOrder = 0,
                              float depth = -50.0f);

// A picture of `size` pixels centred at `position` on the parent.
engine::GameObject& addImage(engine::World& world, engine::GameObject& parent, std::string name,
                             engine::Vec2 position, engine::Vec2 size,
                             std::shared_ptr<engine::Sprite> sprite);

// A picture that calls `onClick` when tapped.
engine::GameObject& addButton(engine::World& world, engine::GameObject& parent, std::string name,
                              engine::Vec2 position, engine::Vec2 size,
                              std::shared_ptr<engine::Sprite> sprite,
                              std::function<void()> onClick);

// Binds a button made by addButton to an operation of a component: the tap calls
// action(component) while the component lives.
template <class C, class F>
void onTap(engine::GameObject& button, C& component, F action) {
    button.getComponent<engine::UiButton>()->onClick = [ref = engine::refTo(&component), action] {
        if (C* c = ref.get()) action(*c);
    };
}

// A line of UI text centred at `position`.
engine::UiText& addText(engine::World& world, engine::GameObject& parent, std::string name,
                        engine::Vec2 position, std::string text, float fontSize,
                        engine::Color color);

// Colours the screens share.
inline constexpr engine::Color kInk{0.16f, 0.2f, 0.42f, 1.0f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace shell::screen
