#include "shell/GameRegistry.h"

#include <map>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace shell {
namespace {

GameRegistry::State& state() {
    static GameRegistry::State s;
    return s;
}

auto& games() {
    return state().games;
}
auto& shared() {
    return state().shared;
}
auto& content() {
    return state().content;
}

}  // namespace

void GameRegistry::add(std::string className, GameFactory factory) {
    games()[std::move(className)] = std::move(factory);
}

void GameRegistry::addFamily(const GameFamily& family) {
    if (family.registerGames) family.registerGames();
    if (family.setUpContent) {
        content()[std::string(family.name)] = family.setUpContent;
    } else {
        content().erase(std::string(family.name));
    }
}

void GameRegistry::addShared(std::string name, SharedFactory factory) {
    shared()[std::move(name)] = std::move(factory);
}

bool GameRegistry::has(std::string_view className) {
    return games().find(className) != games().end();
}

bool GameRegistry::hasShared(std::string_view name) {
    return shared().find(name) != shared().end();
}

std::vector<std::string> GameRegistry::classNames() {
    std::vector<std::string> out;
    for (const auto& [name, factory] : games()) out.push_back(name);
    return out;
}

void GameRegistry::addAllTo(engine::GameObject& object) {
    for (const auto& [name, factory] : shared()) factory(object);
    for (const auto& [name, factory] : games()) {
        QuestionGame& game = factory(object);
        if (game.className() != name) {
            engine::Log::write("Game registered as " + name + " names itself " +
                               std::string(game.className()));
        }
    }
    setUpContent(object);
}

void GameRegistry::setUpContent(engine::GameObject& object) {
    for (const auto& [name, setUp] : content()) setUp(object);
}

QuestionGame* GameRegistry::find(const engine::GameObject& object, std::string_view className) {
    for (QuestionGame* game : object.getComponents<QuestionGame>()) {
        if (game->className() == className) return game;
    }
    return nullptr;
}

void GameRegistry::clear() {
    state() = State{};
}

GameRegistry::State GameRegistry::save() {
    return state();
}

void GameRegistry::restore(State s) {
    state() = std::move(s);
}

}  // namespace shell
