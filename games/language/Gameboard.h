#pragma once
// The game board as the word games find it: by name, or, while another question keeps it
// hidden (a lookup by name sees active objects only), among the scene's root objects.
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "shell/menus/SceneObjects.h"

namespace games::words {

inline engine::GameObject* findGameboard() {
    engine::World& w = engine::world();
    if (engine::GameObject* board = w.find(shell::objects::kGameboard)) return board;
    for (engine::GameObject* root : w.roots()) {
        if (root->name() == shell::objects::kGameboard && !root->isPendingDestroy()) return root;
    }
    return nullptr;
}

}  // namespace games::words
