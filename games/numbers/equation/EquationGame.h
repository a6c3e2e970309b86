#pragma once
// The equation question shared by the four games of the addition and subtraction category: an
// equation row (first operand, sign, second operand, equals sign, result) with one number under
// a missing box, a level badge and four answer buttons, exactly one of them the hidden number.
// The game's row of parameters (EquationVariant) says which operation, which number is hidden,
// which texts, keys and sorting orders. The component sits on "GameManager".
//
// Road of a question: SetupQuestion builds it under one parent object "Game Objects" at the
// world origin (positions below are world positions) and writes the right button's position
// (0 to 3) into AnswerVars::correctAnswer; NewTouch calls spinCorrect or wrongAnswer. A right
// answer reveals the number, counts on the level holder (mathLevel) and, 3 s later, either
// sends "QUESTIONOVER" 1.0, removes the question and asks the next one, or, at every fifth
// right answer, removes the question and shows a level menu ("GOOD JOB!" with "Next Level" and
// "Play Again", or at level 5 one button back to level 1). A level-menu button's mathLevel
// calls addLevel or playAgain. A menu takes one press: the level is settled at once, the menu
// stays a moment without taking another press (kMenuClosingSeconds, longer than the gap of a
// double tap, so a second tap cannot land on the next question's answers), then it is removed
// and destroyObjects goes on. A menu won but dropped before its press (an advert closing over
// the wait or the menu) stays owed on the level holder; the next equation question shows it in
// place of a question.
//
// Scene values: spriteList ([0] the operator sign, [1] the equals sign) and the templates by
// name: btnPrefabs (a sprite, a box collider and a text label in a child: operand, result and
// answer tiles), missingPrefabs (a sprite and a child "question-mark" with a sprite, named
// "missing-box"), levelPrefabs (a sprite and a text label in a child), textPrefabs (a text
// label on the object: the menu title) and rectPrefabs (a collider and a text label on the
// object or a child: a menu button).
#include <array>
#include <optional>
#include <string>

#include "games/numbers/equation/EquationVariant.h"
#include "games/numbers/equation/mathLevel.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/SpriteList.h"
#include "shell/QuestionGame.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace games {

class EquationGame : public shell::QuestionGame {
  public:
    explicit EquationGame(const EquationVariant& variant) : variant_(variant) {}

    std::string_view className() const override { return variant_.className; }
    const EquationVariant& variant() const { return variant_; }

    void SetupQuestion() override;
    using QuestionGame::spinCorrect;
    using QuestionGame::wrongAnswer;
    void spinCorrect() override;
    void wrongAnswer() override;

    // How long a pressed level menu stays, taking no press, before it goes.
    static constexpr float kMenuClosingSeconds = 0.5f;

    // The level-menu buttons' calls: "Next Level" (one level up, at most 5) and "Play Again"
    // (or the final menu's button). The first press on a menu settles the level; the menu goes
    // kMenuClosingSeconds later and destroyObjects follows. Further presses do nothing.
    void addLevel();
    void playAgain();
    // "Destroy fired", then the question's removal, the next question and "QUESTIONOVER" 1.0
    // in the game's own order.
    void destroyObjects();

    engine::SpriteList spriteList;
    std::string btnPrefabs;
    std::string missingPrefabs;
    std::string levelPrefabs;
    std::string textPrefabs;
    std::string rectPrefabs;

  protected:
    // The question and a level menu.
    void clearQuestion() override;

  private:
    void drawChoices();
    // An instance of btnPrefabs at `position`; null (logged) when the template or its sprite or
    // text is missing.
    engine::GameObject* makeTile(engine::Vec3 position);
    // The number, its font size and the sorting orders (empty: the template's).
    void writeTile(engine::GameObject& tile, int number, std::optional<int> spriteOrder,
                   std::optional<int> textOrder);
    engine::GameObject* makeSign(const char* name, std::size_t picture, engine::Vec3 position);
    bool layOutBadge(int level);
    bool layOutRow();
    bool layOutResult();
    bool layOutMissingBox();
    // Missing-number games: draws which number is hidden and puts the box over it.
    void hideNumber();
    bool layOutButtons();
    // Puts a finished object under "Game Objects".
    void adopt(engine::GameObject& object);

    void openMenuGroup();
    // A menu object from a template at `position` with its label's text; a button (buttonKey
    // set) gets its mathLevel with this game's tap key. Child of the current menu group.
    engine::GameObject* makeMenuObject(const std::string& templateName, engine::Vec3 position,
                                       const char* text, float fontSize, const char* buttonKey);

    // The level-up menu and the final level menu: 3 s after the fifth right answer the
    // question goes and the menu is shown (levelMenuAfterWait).
    engine::Routine levelUpMenu();
    engine::Routine levelUpMenu2();
    engine::Routine levelMenuAfterWait(mathLevel::Menu menu);
    // Builds the menu's title and buttons in a new "menu group".
    void showLevelMenu(mathLevel::Menu menu);
    // The press on a menu button: settles the level and starts closingMenu, once per menu.
    void answerMenu(bool levelUp);
    engine::Routine closingMenu(bool levelUp);

    mathLevel* levelHolder();
    // Removes "Game Objects", the question's parent.
    void removeQuestion();
    // The tile that holds the hidden number: the result tile, or by ranMissing.
    engine::GameObject* hiddenTile() const;

    const EquationVariant& variant_;

    engine::Ref<mathLevel> numLevel_;

    int numOne_ = 0;
    int numTwo_ = 0;
    int Answer_ = 0;
    int maxNum_ = 5;
    int ranPlace_ = 0;
    int ranMissing_ = 0;

    std::array<engine::Ref<engine::GameObject>, 4> btn_;  // btn1 .. btn4
    engine::Ref<engine::GameObject> obj1_;
    engine::Ref<engine::GameObject> obj2_;
    engine::Ref<engine::GameObject> symbol_;
    engine::Ref<engine::GameObject> equal_;
    engine::Ref<engine::GameObject> objMissing_;
    engine::Ref<engine::GameObject> answerObjt_;
    engine::Ref<engine::GameObject> allObject_;
    engine::Ref<engine::GameObject> levelObj_;
    engine::Ref<engine::GameObject> levelmenuGroup_;
    engine::Ref<engine::GameObject> levelUpbtn_;
    engine::Ref<engine::GameObject> playAgainBtn_;
    engine::Ref<engine::GameObject> titleMenu_;

    std::array<int, 4> ranAnswer_{};
    // The menu on screen was pressed and is about to go.
    bool menuClosing_ = false;
};

}  // namespace games
