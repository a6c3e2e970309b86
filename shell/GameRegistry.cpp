#include "shell/GameRegistry.h"

#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace shell {
namespace {

std::map<std::string, GameRegistry::GameFactory, std::less<>>& games() {
    static std::map<std::string, GameRegistry::GameFactory, std::less<>> m;
    return m;
}

std::map<std::string, GameRegistry::SharedFactory, std::less<>>& shared() {
    static std::map<std::string, GameRegistry::SharedFactory, std::less<>> m;
    return m;
}

}  // namespace

void GameRegistry::add(std::string className, GameFactory factory) {
    games()[std::move(className)] = std::move(factory);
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
}

QuestionGame* GameRegistry::find(const engine::GameObject& object, std::string_view className) {
    for (QuestionGame* game : object.getComponents<QuestionGame>()) {
        if (game->className() == className) return game;
    }
    return nullptr;
}

void GameRegistry::clear() {
    games().clear();
    shared().clear();
}

}  // namespace shell
