/*
 * Keeps game factories, shared component factories, content callbacks and families in one static
 * state. Families come in through addFamily, whose registerGames callback is the place to fill the
 * factory maps; addAllTo later runs those factories on an object and then the content callbacks.
 * Registration therefore has to come before addAllTo, and find looks for the finished components
 * by the name they report.
 */
#include "shell/GameRegistry.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shell/CategoryTable.h"
#include "shell/PromptTable.h"
#include "shell/RoutingTable.h"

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
        // Without this, a family registered again with no content would leave its earlier callback
        // in place.
        content().erase(std::string(family.name));
    }

    auto& all = state().families;
    auto at = std::find_if(all.begin(), all.end(),
                           [&family](const GameFamily& f) { return f.name == family.name; });
    // The old entry goes first, so that a family registered again is not refused for its own rows;
    // the iterator then marks its old place, which keeps the order of families.
    if (at != all.end()) at = all.erase(at);
    // Rows are checked against those known before this family, then it joins the lookups.
    const auto refuse = [&family](const std::string& what) {
        engine::Log::write("Family " + std::string(family.name) + ": " + what +
                           "; its row is not used");
    };
    // The checks only log. A refused category row stays in the family's span, and categoryRows
    // leaves it out at each lookup.
    for (const CategoryRow& row : family.categories) {
        if (row.category < 0) {
            refuse("category " + std::to_string(row.category) + " is below 0");
        } else if (row.category <= kPlayAll) {
            refuse("category " + std::to_string(row.category) + " belongs to the shell");
        } else if (categoryRow(row.category)) {
            refuse("category " + std::to_string(row.category) + " is taken");
        }
    }
    for (const Route& route : family.routes) {
        if (routeFor(route.tapKey)) refuse("tap key " + std::string(route.tapKey) + " is taken");
    }
    for (const PromptRow& row : family.prompts) {
        if (promptRow(row.key)) refuse("prompt key " + std::string(row.key) + " is taken");
    }
    // The stored copy holds views and spans, not the rows themselves, so the family's name and row
    // arrays must outlive the registration.
    all.insert(at, family);
}

std::span<const GameFamily> GameRegistry::families() {
    return state().families;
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
    // Shared components go on before the games, and content comes last, since it sets values on
    // components that must already be there.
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
        // Compares the name the component reports, so a game registered under a different name is
        // not found by its registered one.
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
