#pragma once
// The game scene as the application builds it, in a category without games: the scheduler asks
// nothing, so the test sets up the question of the one game it names.
#include <gtest/gtest.h>

#include <string_view>

#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/SceneObjects.h"
#include "tests/testkit/TestWorld.h"

namespace testkit {

// Loads the game scene and steps a frame; the game of that class on "GameManager", or nullptr
// (with a failure) when the scene or the game is missing.
inline shell::QuestionGame* loadGameSceneFor(TestWorld& tw, std::string_view className) {
    shell::MainAppManager::getOrCreate().setLevel(99);
    if (!tw.loadScene(shell::scenes::kGameScene)) {
        ADD_FAILURE() << "no game scene";
        return nullptr;
    }
    tw.step();
    engine::GameObject* manager = tw.find(shell::objects::kGameManager);
    shell::QuestionGame* game = manager ? shell::GameRegistry::find(*manager, className) : nullptr;
    if (!game) ADD_FAILURE() << "no game " << className;
    return game;
}

}  // namespace testkit
