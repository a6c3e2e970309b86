/*
 * Sorts the children of a question's root object into an EquationView: a child with a tap handler
 * goes to the button slot of its answerNumber, the others by object name, the tiles by x.
 * readEquation returns a partly filled view when something is absent, so a caller asks complete()
 * before it follows the pointers. The view owns nothing; read it anew once a question has been
 * replaced.
 */
#pragma once
// Reads the equation question on screen: the objects under "Game Objects", sorted out by name,
// by position and by their tap handler.
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "shell/NewTouch.h"

namespace numbertest {

struct EquationView {
    engine::GameObject* root = nullptr;
    engine::GameObject* badge = nullptr;
    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
    engine::GameObject* result = nullptr;
    engine::GameObject* box = nullptr;
    engine::GameObject* sign = nullptr;
    engine::GameObject* equals = nullptr;
    std::array<engine::GameObject*, 4> buttons{};
    std::string tapKey;

    // The root is not asked for, since the other pointers are set from its children alone.
    bool complete() const {
        for (auto* b : buttons) {
            if (!b) return false;
        }
        return badge && first && second && result && box && sign && equals;
    }
};

// The question under `under`, or the first one on screen.
inline EquationView readEquation(engine::World& world, engine::GameObject* under = nullptr) {
    EquationView v;
    v.root = under ? under : world.find("Game Objects");
    if (!v.root) return v;
    const engine::Transform& root = v.root->transform();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        engine::GameObject& o = root.child(i)->gameObject();
        if (auto* touch = o.getComponent<shell::NewTouch>()) {
            // A number outside 0 to 3 has no slot, but its object still supplies tapKey.
            if (touch->answerNumber >= 0 && touch->answerNumber < 4) {
                v.buttons[static_cast<std::size_t>(touch->answerNumber)] = &o;
            }
            v.tapKey = touch->currentGame;
        } else if (o.name() == "level-badge(Clone)") {
            v.badge = &o;
        } else if (o.name() == "missing-box(Clone)") {
            v.box = &o;
        } else if (o.name() == "symbols") {
            v.sign = &o;
        } else if (o.name() == "equals") {
            v.equals = &o;
        } else if (o.name() == "tile(Clone)") {
            // The three tiles share one name, so x tells them apart: 2.9 is first, 3 is already
            // second, 6 is the result.
            const float x = o.transform().position().x;
            (x < 3 ? v.first : x < 6 ? v.second : v.result) = &o;
        }
    }
    return v;
}

}  // namespace numbertest
