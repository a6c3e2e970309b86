#pragma once
// The game classes by class name. Each family of games (GameFamily.h) registers its classes and
// its content through addFamily, called for every entry of the application's list of families
// before the game scene is built.
//
// The game scene's builder puts one component of every registered game class, and one of every
// registered shared component (the counters a family of games shares), on "GameManager", then
// lets every family set up its content there. The shell itself never includes a game.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "shell/GameFamily.h"
#include "shell/QuestionGame.h"

namespace shell {

class GameRegistry {
  public:
    using GameFactory = std::function<QuestionGame&(engine::GameObject&)>;
    using SharedFactory = std::function<void(engine::GameObject&)>;
    using ContentSetUp = void (*)(engine::GameObject&);

    // Registers a family's games and remembers its content and its table rows; a later family
    // of the same name replaces the content and rows of the earlier one. A row whose category,
    // tap key or prompt key is taken already, or a category row not above 13 (the shell's rows
    // and play-all), is logged and never used.
    static void addFamily(const GameFamily& family);
    // The registered families, in the order they were first added.
    static std::span<const GameFamily> families();

    // Registers a game class under its name; a later registration of the same name replaces it.
    static void add(std::string className, GameFactory factory);
    template <class Game>
    static void add() {
        add(std::string(Game::kClassName),
            [](engine::GameObject& o) -> QuestionGame& { return o.addComponent<Game>(); });
    }

    // A component shared by a family of games ("NumberScore", "mathLevel"); a later
    // registration of the same name replaces it.
    static void addShared(std::string name, SharedFactory factory);
    template <class Shared>
    static void addShared(std::string name) {
        addShared(std::move(name), [](engine::GameObject& o) { o.addComponent<Shared>(); });
    }

    static bool has(std::string_view className);
    static bool hasShared(std::string_view name);
    // Registered game class names in name order.
    static std::vector<std::string> classNames();

    // One component of every registered game class and every shared component, in name order,
    // then every family's content set up on the object. A factory whose game reports another
    // class name than it was registered under is logged.
    static void addAllTo(engine::GameObject& object);
    // Only the families' content (for objects whose components were added by hand).
    static void setUpContent(engine::GameObject& object);

    // The game component of that class on the object, or nullptr.
    static QuestionGame* find(const engine::GameObject& object, std::string_view className);

    // Forgets every registration (tests).
    static void clear();

    // Every registration, to be put back as it was (tests).
    struct State {
        std::map<std::string, GameFactory, std::less<>> games;
        std::map<std::string, SharedFactory, std::less<>> shared;
        std::map<std::string, ContentSetUp, std::less<>> content;
        std::vector<GameFamily> families;
    };
    static State save();
    static void restore(State state);
};

}  // namespace shell
