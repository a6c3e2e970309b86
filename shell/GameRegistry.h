#pragma once
// The game classes by class name. Each game folder registers its classes from a registration
// function that the scenes call before the game scene is built:
//
//   void games::registerNumberGames() {
//       shell::GameRegistry::add<MathAddGame>();
//       ...
//       shell::GameRegistry::addShared<NumberScore>("NumberScore");
//   }
//
// The game scene's builder puts one component of every registered game class, and one of every
// registered shared component (the counters a family of games shares), on "GameManager". The
// shell itself never includes a game.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "shell/QuestionGame.h"

namespace shell {

class GameRegistry {
  public:
    using GameFactory = std::function<QuestionGame&(engine::GameObject&)>;
    using SharedFactory = std::function<void(engine::GameObject&)>;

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

    // One component of every registered game class and every shared component, in name order.
    // A factory whose game reports another class name than it was registered under is logged.
    static void addAllTo(engine::GameObject& object);

    // The game component of that class on the object, or nullptr.
    static QuestionGame* find(const engine::GameObject& object, std::string_view className);

    // Forgets every registration (tests).
    static void clear();
};

}  // namespace shell
