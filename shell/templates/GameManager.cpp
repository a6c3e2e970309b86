/*
 * Keeps a single GameManager in a static reference that awake() and Instance() both work through.
 * Instance() hands out the kept one or makes a new object for it, while start() reseeds the random
 * generator, builds a test object and fills the scene's text label.
 */
#include "shell/templates/GameManager.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace shell {

// Differs from the public Instance() only in case: this one hands out the slot itself, which may
// be empty, and creates nothing.
engine::Ref<GameManager>& GameManager::instance() {
    static engine::Ref<GameManager> slot;
    return slot;
}

GameManager& GameManager::Instance() {
    if (GameManager* kept = instance().get()) return *kept;
    // Made outside any scene build, so its creation step runs at once and claims the slot.
    GameManager& made =
        engine::world().createObject("GameManagerObject").addComponent<GameManager>();
    instance() = engine::refTo(&made);
    return made;
}

void GameManager::awake() {
    engine::claimSingleInstance(*this, instance());
}

void GameManager::start() {
    // The generator is reached through static calls, so later draws elsewhere also continue from
    // this seed.
    engine::Random::seed(23);
    engine::Log::write(std::to_string(engine::Random::value()));

    engine::GameObject& test = engine::world().createObject("zuksNEWGAMEOBJECT");
    auto& renderer = test.addComponent<engine::SpriteRenderer>();
    // A missing picture leaves the test object without one.
    renderer.setSprite(engine::Resources::loadSprite("Objects/hat"));
    renderer.setSortingOrder(1);
    test.addComponent<engine::BoxCollider2D>();
    test.transform().setPosition({3.0f, 3.0f, 0.0f});
    test.transform().setLocalScale({0.6f, 0.6f, 0.0f});

    gText = engine::refTo(engine::world().find("GUI Text"));
    engine::GameObject* text = gText.get();
    engine::TextLabel* label = text ? text->getComponent<engine::TextLabel>() : nullptr;
    // Null both when the object is missing and when it has no TextLabel; the test object above
    // exists by then either way.
    if (!label) {
        engine::Log::write("GameManager: no GUI Text");
        return;
    }
    label->setText("New Text");
}

}  // namespace shell
