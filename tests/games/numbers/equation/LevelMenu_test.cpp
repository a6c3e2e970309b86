// Difficulty levels of the equation games: every fifth right answer brings a level menu 3 s
// later, whose buttons lead back to the game that showed it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "games/numbers/equation/EquationGame.h"
#include "games/numbers/equation/mathLevel.h"
#include "platform/input/Collider2D.h"
#include "tests/games/numbers/NumberFixture.h"
#include "tests/games/numbers/equation/EquationView.h"

using namespace numbertest;

namespace {

// What differs between the four equation games in their menus. LevelMenuByGameTest gets an index
// into kMenus as its parameter, so the range given at its instantiation has to cover the table.
struct MenuRow {
    const char* className;
    const char* tapKey;
    const char* finalText;
    float finalFontSize;
    engine::Vec3 finalAt;
    // "QUESTIONOVER" goes out after the next question was asked (else before).
    bool nextQuestionBeforeAdPoints;
};

// The Next Level and Play Again buttons look the same for each game, so only the final menu's
// text, size and place stand here. MathAddGame alone has its next question on screen before
// "QUESTIONOVER" goes out.
const MenuRow kMenus[] = {
    {"MathAddGame", "mathAddGame", "Play all again", 2.3f, {5.01f, 3.2f, 0}, true},
    {"MathMinusGame", "mathMinusGame", "Play all again", 2.3f, {5.01f, 3.2f, 0}, false},
    {"MathAddMissingGame",
     "mathMissingAddGame",
     "Play all math games",
     2.5f,
     {6.5f, 3.2f, 0},
     false},
    {"MathMiniusMissingGame",
     "mathMissingMinusGame",
     "Play all math games",
     2.5f,
     {5.01f, 3.2f, 0},
     false},
};

struct MenuButton {
    engine::GameObject* object;
    std::string text;
};

// Two things are called correctAnswer here: holder().correctAnswer counts right answers towards
// the next menu, while the inherited correctAnswer() gives the index of the right button.
class LevelMenuTest : public NumberFixture {
  protected:
    // The mathLevel on the game manager, which keeps the level and the count. The menu's buttons
    // carry a mathLevel each as well, as their tap handler.
    games::mathLevel& holder() { return component<games::mathLevel>(); }

    // Answers the question on screen right and waits for what follows.
    void answerRight() {
        const EquationView v = readEquation(tw.world());
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(v.complete());
        tw.tap(*v.buttons[static_cast<std::size_t>(correctAnswer())]);
    }

    // Presses a menu button and waits while the pressed menu stays.
    void pressAndClose(engine::GameObject& button) {
        tw.tap(button);
        // The extra 0.05 s carries the clock past the closing time, so the menu is gone and the
        // next question can be read on return.
        tw.stepSeconds(games::EquationGame::kMenuClosingSeconds + 0.05);
    }

    engine::GameObject* menu() { return tw.find("menu group"); }
    // Tells buttons from the title by their mathLevel component. With no menu on screen the list
    // is empty.
    std::vector<MenuButton> menuButtons() {
        std::vector<MenuButton> out;
        engine::GameObject* group = menu();
        if (!group) return out;
        for (std::size_t i = 0; i < group->transform().childCount(); ++i) {
            engine::GameObject& o = group->transform().child(i)->gameObject();
            if (o.getComponent<games::mathLevel>()) out.push_back({&o, labelOf(o)->text()});
        }
        return out;
    }
    // Null when no menu is open or none of its buttons has this text.
    engine::GameObject* buttonNamed(const std::string& text) {
        for (const MenuButton& b : menuButtons()) {
            if (b.text == text) return b.object;
        }
        return nullptr;
    }
    void expectTitle() {
        engine::GameObject* group = menu();
        ASSERT_NE(group, nullptr);
        // The title has to be the first child of the group; the buttons are found by component, so
        // their order is free.
        engine::GameObject& title = group->transform().child(0)->gameObject();
        auto* label = title.getComponent<engine::TextLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "GOOD JOB!");
        EXPECT_EQ(label->fontSize(), 10.0f);
        EXPECT_TRUE(near(title.transform().position(), {5.01f, 4.7f, 0}));
        EXPECT_EQ(title.getComponent<engine::Collider2D>(), nullptr) << "the title takes no tap";
    }
    void expectButton(engine::GameObject* button, const char* tapKey, const char* key,
                      float fontSize, engine::Vec3 at) {
        ASSERT_NE(button, nullptr);
        // Not checked for null, because buttons from menuButtons() are known to have a mathLevel.
        auto* handler = button->getComponent<games::mathLevel>();
        EXPECT_EQ(handler->currentGame, tapKey);
        EXPECT_EQ(handler->btnTapped, key);
        EXPECT_EQ(labelOf(*button)->fontSize(), fontSize);
        EXPECT_TRUE(near(button->transform().position(), at));
    }

    // Sets a game's question up by hand, with the count one short of a menu.
    void setUpFourthDone(const char* className, int level) {
        // The scene starts without a category so that the first step asks nothing. Category 4, the
        // equations, is set afterwards, and then the question that follows the menu is one
        // readEquation can read.
        buildScene(kNoCategory);
        tw.step();
        shell::MainAppManager::Instance()->setLevel(4);
        holder().numlevel = level;
        // Four right answers already counted, so the next one is the fifth.
        holder().correctAnswer = 4;
        shell::GameRegistry::find(gameManager(), className)->SetupQuestion();
        // Cleared last, so the message counts in a test start with its own taps.
        tw.clearMessages();
    }

    // The same through the scheduler, which then holds the question as its open one.
    void askFourthDone(int level) {
        buildScene(kNoCategory);
        tw.step();
        shell::MainAppManager::Instance()->setLevel(4);
        holder().numlevel = level;
        holder().correctAnswer = 4;
        // The scheduler chooses among the equation games here, so a test that starts this way
        // can't expect the tap key of a particular game.
        component<shell::GameDecider>().decideWhichGame();
        tw.clearMessages();
    }
};

TEST_F(LevelMenuTest, FifthRightAnswerOverTheGamesBringsTheLevelUpMenu) {
    buildScene(4);
    tw.step();
    for (int i = 1; i <= 4; ++i) {
        answerRight();
        // Just past the 3 s after which the next question is asked, so each round answers a new
        // one.
        tw.stepSeconds(3.1);
        EXPECT_EQ(holder().correctAnswer, i);
        EXPECT_EQ(tw.messages("QUESTIONOVER").size(), static_cast<std::size_t>(i));
    }
    // Read before the fifth answer, because the question goes when the menu comes, and the menu's
    // buttons must carry the key of the game that was answered.
    const std::string tapKey = readEquation(tw.world()).tapKey;
    answerRight();
    // The count starts again at the tap itself, but the level stays at 1 until Next Level is
    // pressed.
    EXPECT_EQ(holder().correctAnswer, 0);
    EXPECT_EQ(holder().numlevel, 1);

    // The checks at 2.9 s and 3.1 s enclose the 3 s wait from both sides.
    tw.stepSeconds(2.9);
    EXPECT_NE(tw.find("Game Objects"), nullptr) << "the answered question stays meanwhile";
    EXPECT_EQ(menu(), nullptr);
    tw.stepSeconds(0.2);
    EXPECT_EQ(tw.find("Game Objects"), nullptr);
    expectTitle();
    ASSERT_EQ(menuButtons().size(), 2u);
    expectButton(buttonNamed("Next Level"), tapKey.c_str(), "nextlevel", 2.5f, {3.5f, 3.2f, 0});
    expectButton(buttonNamed("Play Again"), tapKey.c_str(), "playagain", 2.5f, {6.5f, 3.2f, 0});

    tw.stepSeconds(10);
    // The four belong to the first four answers. The fifth message is held back until a menu
    // button is pressed.
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 4u) << "nothing sent while the menu waits";
    EXPECT_TRUE(tw.world().findObjectsOfType<shell::NewTouch>().empty());

    pressAndClose(*buttonNamed("Next Level"));
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(holder().numlevel, 2);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 5u);
    EXPECT_TRUE(tw.log().contains("destroy menu"));
    EXPECT_TRUE(tw.log().contains("Destroy fired"));
    const EquationView next = readEquation(tw.world());
    ASSERT_TRUE(next.complete());
    EXPECT_EQ(labelOf(*next.badge)->text(), "2");
}

TEST_F(LevelMenuTest, PlayAgainKeepsTheLevelAndNextLevelStopsAtFive) {
    setUpFourthDone("MathAddGame", 4);
    answerRight();
    tw.stepSeconds(3.1);
    pressAndClose(*buttonNamed("Play Again"));
    EXPECT_EQ(holder().numlevel, 4);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    EXPECT_EQ(labelOf(*readEquation(tw.world()).badge)->text(), "4");

    // A second menu's Next Level when the level already stands at the top.
    tw.world().destroy(*readEquation(tw.world()).root);
    tw.step();
    holder().correctAnswer = 4;
    shell::GameRegistry::find(gameManager(), "MathAddGame")->SetupQuestion();
    answerRight();
    tw.stepSeconds(3.1);
    // Raised while the menu is open: a fifth right answer given at level 5 would bring the final
    // menu, which has no Next Level button.
    holder().numlevel = 5;
    pressAndClose(*buttonNamed("Next Level"));
    EXPECT_EQ(holder().numlevel, 5);
}

class LevelMenuByGameTest : public LevelMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelMenuByGameTest, NextLevelLeadsToTheNextLevelsQuestion) {
    const MenuRow& row = kMenus[GetParam()];
    setUpFourthDone(row.className, 3);
    bool questionAtAdPoints = false;
    auto& delivered = engine::MessageDispatcher::get().delivered;
    // The listener runs while the message is delivered, so it sees whether the next question
    // exists at that moment. Looking after pressAndClose would be too late, as by then the
    // question is there for all four games.
    const int listener = delivered.attach([&](const engine::Message& m) {
        if (m.type == "QUESTIONOVER") questionAtAdPoints = tw.find("Game Objects") != nullptr;
    });

    answerRight();
    tw.stepSeconds(3.1);
    ASSERT_EQ(menuButtons().size(), 2u);
    expectButton(buttonNamed("Next Level"), row.tapKey, "nextlevel", 2.5f, {3.5f, 3.2f, 0});
    expectButton(buttonNamed("Play Again"), row.tapKey, "playagain", 2.5f, {6.5f, 3.2f, 0});
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());

    pressAndClose(*buttonNamed("Next Level"));
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(holder().numlevel, 4);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    EXPECT_EQ(questionAtAdPoints, row.nextQuestionBeforeAdPoints);
    delivered.detach(listener);
    const EquationView next = readEquation(tw.world());
    ASSERT_TRUE(next.complete());
    EXPECT_EQ(labelOf(*next.badge)->text(), "4");
}

TEST_P(LevelMenuByGameTest, FifthRightAnswerAtLevelFiveBringsTheFinalMenuAndLevelOne) {
    const MenuRow& row = kMenus[GetParam()];
    setUpFourthDone(row.className, 5);
    answerRight();
    // Finishing level 5 resets the level with the answer, while an ordinary menu leaves it to the
    // button.
    EXPECT_EQ(holder().numlevel, 1) << "at once, before the menu";
    EXPECT_EQ(holder().correctAnswer, 0);

    tw.stepSeconds(3.1);
    expectTitle();
    const std::vector<MenuButton> buttons = menuButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].text, row.finalText);
    // The final button sends "playagain", which leaves the level as it is, so the 1 set at the
    // answer still stands after the press.
    expectButton(buttons[0].object, row.tapKey, "playagain", row.finalFontSize, row.finalAt);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());

    pressAndClose(*buttons[0].object);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(holder().numlevel, 1);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    const EquationView next = readEquation(tw.world());
    ASSERT_TRUE(next.complete());
    EXPECT_EQ(labelOf(*next.badge)->text(), "1");
}

// A menu takes one press. A quick second tap, on the same button or the other one, lands on
// the menu as it closes: it neither settles the level again nor answers the next question,
// whose buttons lie under the menu's.
struct SecondTap {
    const char* name;
    const char* first;
    const char* second;
    // The test starts at level 2, so a Next Level counted once gives 3; 4 would mean that the
    // second tap was counted too.
    int levelAfter;
};

const SecondTap kSecondTaps[] = {
    {"NextLevelTwice", "Next Level", "Next Level", 3},
    {"NextLevelThenPlayAgain", "Next Level", "Play Again", 3},
    {"PlayAgainTwice", "Play Again", "Play Again", 2},
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// SecondTap. Without it a failing case would be printed as raw bytes.
void PrintTo(const SecondTap& c, std::ostream* os) {
    *os << c.name;
}

class MenuSecondTapTest : public LevelMenuTest, public ::testing::WithParamInterface<SecondTap> {};

TEST_P(MenuSecondTapTest, ASecondQuickTapIsTakenByTheClosingMenu) {
    const SecondTap& c = GetParam();
    setUpFourthDone("MathAddGame", 2);
    answerRight();
    tw.stepSeconds(3.1);
    engine::GameObject* first = buttonNamed(c.first);
    engine::GameObject* second = buttonNamed(c.second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Taken while the menu is surely there. The second tap goes to a place and not to an object,
    // so it reaches whatever takes taps at that spot by then.
    const engine::Vec2 secondAt = second->getComponent<engine::Collider2D>()->worldCenter().xy();

    tw.tap(*first);
    tw.stepSeconds(0.15);
    // Cleared between the taps, so fxClips() below holds only what came after the first one.
    clearSounds();
    tw.tapWorld(secondAt);
    // A full closing time counted from the second tap, which ends at least 0.15 s after the one
    // begun by the first.
    tw.stepSeconds(games::EquationGame::kMenuClosingSeconds);

    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(holder().numlevel, c.levelAfter);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    const EquationView next = readEquation(tw.world());
    ASSERT_TRUE(next.complete());
    for (engine::GameObject* button : next.buttons) {
        EXPECT_TRUE(button->getComponent<engine::Collider2D>()->enabled())
            << "no answer of the next question was taken";
    }
    // A right answer taken by the next question would have made this 1.
    EXPECT_EQ(holder().correctAnswer, 0);
    EXPECT_TRUE(fxClips().empty()) << "no right or wrong sound";
    EXPECT_EQ(mascotState(), "Idle");
}

// GoogleTest builds the test names from these, so each name must be unique and hold no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Taps, MenuSecondTapTest, ::testing::ValuesIn(kSecondTaps),
                         [](const auto& param) { return std::string(param.param.name); });

// A question dropped after a fifth right answer (the ad scheduler asks a fresh question 0.3 s
// after an advert closes) does not take the level won with it: the next equation question is
// the menu, and its button settles the level as ever.
struct DroppedMenu {
    const char* name;
    int level;
    // The menu comes 3 s after the answer, so 1.5 drops the question during the wait and 4.0 drops
    // the open menu.
    double dropAfter;  // seconds after the fifth right answer
};

const DroppedMenu kDroppedMenus[] = {
    {"LevelUpDuringTheWait", 2, 1.5},
    {"LevelUpWhileOpen", 2, 4.0},
    {"FinalDuringTheWait", 5, 1.5},
    {"FinalWhileOpen", 5, 4.0},
};

void PrintTo(const DroppedMenu& c, std::ostream* os) {
    *os << c.name;
}

class DroppedMenuTest : public LevelMenuTest, public ::testing::WithParamInterface<DroppedMenu> {};

TEST_P(DroppedMenuTest, TheLevelWonComesBackAsTheMenu) {
    const DroppedMenu& c = GetParam();
    // Level 5 is the last one: its menu has a single button, and the level is back at 1 before the
    // question is dropped.
    const bool final = c.level == 5;
    // Asked through the scheduler, because the second decideWhichGame() has to find an open
    // question to drop.
    askFourthDone(c.level);
    answerRight();
    tw.stepSeconds(c.dropAfter);
    component<shell::GameDecider>().decideWhichGame();
    tw.step();

    EXPECT_EQ(tw.find("Game Objects"), nullptr) << "the menu in place of a question";
    expectTitle();
    const std::vector<MenuButton> buttons = menuButtons();
    ASSERT_EQ(buttons.size(), final ? 1u : 2u);
    EXPECT_EQ(holder().numlevel, final ? 1 : c.level);
    // Long enough for the dropped question's 3 s wait to run out; a timer left over from it would
    // have shown its menu by now.
    tw.stepSeconds(4);
    EXPECT_EQ(menuButtons().size(), buttons.size()) << "the dropped wait brings no second menu";

    pressAndClose(*(final ? buttons[0].object : buttonNamed("Next Level")));
    EXPECT_EQ(menu(), nullptr);
    // From level 2 the button leads to 3; after the final menu the level stays at 1.
    EXPECT_EQ(holder().numlevel, final ? 1 : c.level + 1);
    const EquationView next = readEquation(tw.world());
    ASSERT_TRUE(next.complete());
    EXPECT_EQ(labelOf(*next.badge)->text(), std::to_string(holder().numlevel));
}

INSTANTIATE_TEST_SUITE_P(Moments, DroppedMenuTest, ::testing::ValuesIn(kDroppedMenus),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LevelMenuTest, AMenuDroppedForAnotherCategoryWaitsForTheNextEquationQuestion) {
    askFourthDone(3);
    answerRight();
    tw.stepSeconds(3.5);
    ASSERT_NE(menu(), nullptr);

    shell::MainAppManager::Instance()->setLevel(1);
    component<shell::GameDecider>().decideWhichGame();
    tw.step();
    EXPECT_EQ(menu(), nullptr) << "another category's question in its place";
    // Dropping the menu settles nothing: the level is still 3, and becomes 4 only when the
    // returned menu's Next Level is pressed.
    EXPECT_EQ(holder().numlevel, 3);

    shell::MainAppManager::Instance()->setLevel(4);
    component<shell::GameDecider>().decideWhichGame();
    tw.step();
    ASSERT_NE(buttonNamed("Next Level"), nullptr);
    pressAndClose(*buttonNamed("Next Level"));
    EXPECT_EQ(holder().numlevel, 4);
    EXPECT_EQ(labelOf(*readEquation(tw.world()).badge)->text(), "4");
}

// The end of the range is left out, so this runs rows 0 to 3 of kMenus.
INSTANTIATE_TEST_SUITE_P(Games, LevelMenuByGameTest, ::testing::Range(0, 4), [](const auto& param) {
    return std::string(kMenus[param.param].className);
});

}  // namespace
