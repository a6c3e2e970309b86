#pragma once
// The difficulty level of the four equation games, in two roles.
//
// Level holder: the one mathLevel on "GameManager". numlevel (1 to 5) sets how large the
// operands of every equation question are; correctAnswer counts the right answers of all four
// games since the last level menu. Both start at 1 and 0 with every game scene and are never
// saved. The games change them (EquationGame::spinCorrect, addLevel). menuOwed is the level
// menu won by a fifth right answer and not yet answered: a question dropped during the wait
// before the menu or while it is open (an advert closing over it) leaves it owed, and the next
// equation question shows that menu in its place, so a level won is never lost.
//
// Level-menu button: a mathLevel that a level menu adds to each of its buttons, with currentGame
// the tap key of the game that showed the menu and btnTapped the button key ("nextlevel",
// "playagain"). A press on the button hands the tap to that game (addLevel or playAgain), which
// removes the menu and asks the next question. The press makes no sound and locks nothing.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace games {

class EquationGame;
class MathAddGame;
class MathAddMissingGame;
class MathMinusGame;
class MathMiniusMissingGame;

class mathLevel : public engine::Component {
  public:
    static constexpr int kTopLevel = 5;
    static constexpr const char* kNextLevelKey = "nextlevel";
    static constexpr const char* kPlayAgainKey = "playagain";

    // The two level menus: "Next Level" and "Play Again" below the top level, one button back to
    // level 1 at the top.
    enum class Menu { None, LevelUp, Final };

    int numlevel = 1;
    int correctAnswer = 0;
    // Level holder only: the menu won and not yet answered by a press on one of its buttons.
    Menu menuOwed = Menu::None;
    // Level-menu buttons only.
    std::string currentGame;
    std::string btnTapped;

    void start() override;
    void onPointerDown() override;

    // Back to level 1.
    void resetNum() { numlevel = 1; }

  private:
    // The game a tap key names, or nullptr (unknown key or missing game).
    EquationGame* gameFor(const std::string& tapKey) const;

    engine::Ref<MathAddGame> mathAddGame_;
    engine::Ref<MathAddMissingGame> mathMissingAddGame_;
    engine::Ref<MathMinusGame> mathMinusGame_;
    engine::Ref<MathMiniusMissingGame> mathMissingMinusGame_;
    engine::Ref<engine::GameObject> gameManager_;
};

}  // namespace games
