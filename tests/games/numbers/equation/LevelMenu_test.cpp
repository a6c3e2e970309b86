// Difficulty levels of the equation games: every fifth right answer brings a level menu 3 s
// later, whose buttons lead back to the game that showed it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/numbers/equation/mathLevel.h"
#include "platform/input/Collider2D.h"
#include "tests/games/numbers/NumberFixture.h"
#include "tests/games/numbers/equation/EquationView.h"

using namespace numbertest;

namespace {

struct MenuRow {
    const char* className;
    const char* tapKey;
    const char* finalText;
    float finalFontSize;
    engine::Vec3 finalAt;
    // "QUESTIONOVER" goes out after the next question was asked (else before).
    bool nextQuestionBeforeAdPoints;
};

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

class LevelMenuTest : public NumberFixture {
  protected:
    games::mathLevel& holder() { return component<games::mathLevel>(); }

    // Answers the question on screen right and waits for what follows.
    void answerRight() {
        const EquationView v = readEquation(tw.world());
        ASSERT_TRUE(v.complete());
        tw.tap(*v.buttons[static_cast<std::size_t>(correctAnswer())]);
    }

    engine::GameObject* menu() { return tw.find("menu group"); }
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
    engine::GameObject* buttonNamed(const std::string& text) {
        for (const MenuButton& b : menuButtons()) {
            if (b.text == text) return b.object;
        }
        return nullptr;
    }
    void expectTitle() {
        engine::GameObject* group = menu();
        ASSERT_NE(group, nullptr);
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
        auto* handler = button->getComponent<games::mathLevel>();
        EXPECT_EQ(handler->currentGame, tapKey);
        EXPECT_EQ(handler->btnTapped, key);
        EXPECT_EQ(labelOf(*button)->fontSize(), fontSize);
        EXPECT_TRUE(near(button->transform().position(), at));
    }

    // Sets a game's question up by hand, with the count one short of a menu.
    void setUpFourthDone(const char* className, int level) {
        buildScene(kNoCategory);
        tw.step();
        shell::MainAppManager::Instance()->setLevel(4);
        holder().numlevel = level;
        holder().correctAnswer = 4;
        shell::GameRegistry::find(gameManager(), className)->SetupQuestion();
        tw.clearMessages();
    }
};

TEST_F(LevelMenuTest, FifthRightAnswerOverTheGamesBringsTheLevelUpMenu) {
    buildScene(4);
    tw.step();
    for (int i = 1; i <= 4; ++i) {
        answerRight();
        tw.stepSeconds(3.1);
        EXPECT_EQ(holder().correctAnswer, i);
        EXPECT_EQ(tw.messages("QUESTIONOVER").size(), static_cast<std::size_t>(i));
    }
    const std::string tapKey = readEquation(tw.world()).tapKey;
    answerRight();
    EXPECT_EQ(holder().correctAnswer, 0);
    EXPECT_EQ(holder().numlevel, 1);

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
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 4u) << "nothing sent while the menu waits";
    EXPECT_TRUE(tw.world().findObjectsOfType<shell::NewTouch>().empty());

    tw.tap(*buttonNamed("Next Level"));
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
    tw.tap(*buttonNamed("Play Again"));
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
    holder().numlevel = 5;
    tw.tap(*buttonNamed("Next Level"));
    EXPECT_EQ(holder().numlevel, 5);
}

class LevelMenuByGameTest : public LevelMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelMenuByGameTest, NextLevelLeadsToTheNextLevelsQuestion) {
    const MenuRow& row = kMenus[GetParam()];
    setUpFourthDone(row.className, 3);
    bool questionAtAdPoints = false;
    auto& delivered = engine::MessageDispatcher::get().delivered;
    const int listener = delivered.attach([&](const engine::Message& m) {
        if (m.type == "QUESTIONOVER") questionAtAdPoints = tw.find("Game Objects") != nullptr;
    });

    answerRight();
    tw.stepSeconds(3.1);
    ASSERT_EQ(menuButtons().size(), 2u);
    expectButton(buttonNamed("Next Level"), row.tapKey, "nextlevel", 2.5f, {3.5f, 3.2f, 0});
    expectButton(buttonNamed("Play Again"), row.tapKey, "playagain", 2.5f, {6.5f, 3.2f, 0});
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());

    tw.tap(*buttonNamed("Next Level"));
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
    EXPECT_EQ(holder().numlevel, 1) << "at once, before the menu";
    EXPECT_EQ(holder().correctAnswer, 0);

    tw.stepSeconds(3.1);
    expectTitle();
    const std::vector<MenuButton> buttons = menuButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].text, row.finalText);
    expectButton(buttons[0].object, row.tapKey, "playagain", row.finalFontSize, row.finalAt);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());

    tw.tap(*buttons[0].object);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(holder().numlevel, 1);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    const EquationView next = readEquation(tw.world());
    ASSERT_TRUE(next.complete());
    EXPECT_EQ(labelOf(*next.badge)->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Games, LevelMenuByGameTest, ::testing::Range(0, 4), [](const auto& param) {
    return std::string(kMenus[param.param].className);
});

}  // namespace
