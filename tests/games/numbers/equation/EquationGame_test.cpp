// The equation question of the four addition and subtraction games: what a set-up shows at
// each difficulty level, and the road of a right and of a wrong tap on the simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/numbers/equation/mathLevel.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/tween/Tween.h"
#include "shell/GameDecider.h"
#include "tests/games/numbers/NumberFixture.h"
#include "tests/games/numbers/equation/EquationView.h"

using namespace numbertest;

namespace {

// What differs between the four games; the choices test takes its expectations from here instead
// of branching on class names.
struct GameRow {
    const char* className;
    bool subtract;
    bool missing;  // one of the three numbers hidden, operands kept off the wrong choices
    // Exclusive limit: 5 allows operands 1 to 4.
    int maxNumAtLevel1;
    const char* questionLine;
    const char* tapKey;
};

// The choices suite picks rows by index through Range(0, 4), so a fifth row is not tested until
// that range grows. The class names must match the registry's spelling, because the set-up is
// looked up by them.
constexpr GameRow kGames[] = {
    {"MathAddGame", false, false, 10, "Addition", "mathAddGame"},
    {"MathMinusGame", true, false, 10, "Subtraction", "mathMinusGame"},
    {"MathAddMissingGame", false, true, 5, "What is the missing number?", "mathMissingAddGame"},
    {"MathMiniusMissingGame", true, true, 10, "What is the missing number?",
     "mathMissingMinusGame"},
};

// Level 0 lies outside the five: a game's first question then keeps the starting limit 5.
int maxNumFor(const GameRow& game, int level) {
    // The result is an exclusive limit for both operands: level 3 gives 25, so operands run from 1
    // to 24. Only level 1 depends on the game.
    switch (level) {
        case 1:
            return game.maxNumAtLevel1;
        case 2:
            return 15;
        case 3:
            return 25;
        case 4:
            return 45;
        case 5:
            return 95;
        default:
            return 5;
    }
}

// For 3 + 4 the clips are 3, plus, 4, equals. The result is never spoken, and the missing-number
// games speak no operand either, so a and b go unused there.
std::vector<std::string> expectedPrompt(const GameRow& game, int a, int b) {
    if (game.missing) return {"audio/questions/what-is-the-missing-number", "", "", "", ""};
    return {"audio/numbers/" + std::to_string(a),
            game.subtract ? "audio/questions/minus" : "audio/questions/plus",
            "audio/numbers/" + std::to_string(b), "audio/questions/equals", ""};
}

// Number and sprite must both be fully transparent. The label keeps its text, so numberOn can
// still read the hidden number.
bool hidden(engine::GameObject& tile) {
    return labelOf(tile)->color().a == 0.0f &&
           tile.getComponent<engine::SpriteRenderer>()->color().a == 0.0f;
}

// The tuple holds a row index into kGames and a difficulty level.
class EquationChoicesTest : public NumberFixture,
                            public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EquationChoicesTest, EveryQuestionOffersFourDifferentChoicesWithOneRight) {
    const GameRow& game = kGames[std::get<0>(GetParam())];
    const int level = std::get<1>(GetParam());
    const int maxNum = maxNumFor(game, level);
    buildScene(kNoCategory);
    tw.step();
    // Has to precede the set-ups, since the badge and the operand limit checked below both follow
    // this level.
    component<games::mathLevel>().numlevel = level;
    shell::QuestionGame* setUp = shell::GameRegistry::find(gameManager(), game.className);
    ASSERT_NE(setUp, nullptr);

    // These sets gather over all 80 questions. With four equally likely positions, the chance that
    // one never comes up is below one in a billion, so the size checks at the end do not depend on
    // a seed.
    std::set<int> rightPositions;
    std::set<int> hiddenNumbers;  // 0 first operand, 1 second, 2 result
    // Started at the opposite ends, so the first question replaces both.
    int smallestOperand = maxNum;
    int largestOperand = 0;
    for (int question = 0; question < 80; ++question) {
        setUp->SetupQuestion();
        const EquationView v = readEquation(tw.world());
        ASSERT_TRUE(v.complete());
        const int a = numberOn(*v.first);
        const int b = numberOn(*v.second);
        const int result = numberOn(*v.result);
        SCOPED_TRACE(std::to_string(a) + (game.subtract ? " - " : " + ") + std::to_string(b));

        EXPECT_EQ(questionLine(), game.questionLine);
        EXPECT_EQ(promptSlots(), expectedPrompt(game, a, b));
        EXPECT_EQ(labelOf(*v.badge)->text(), std::to_string(level));
        EXPECT_EQ(v.tapKey, game.tapKey);

        // Operands by level.
        EXPECT_GE(std::min(a, b), 1);
        EXPECT_LT(std::max(a, b), maxNum);
        // With a never below b the result cannot be negative; equal operands give 0.
        if (game.subtract) {
            EXPECT_GE(a, b);
        }
        EXPECT_EQ(result, game.subtract ? a - b : a + b);
        smallestOperand = std::min({smallestOperand, a, b});
        largestOperand = std::max({largestOperand, a, b});

        // The hidden number lies under the box.
        engine::GameObject* hiddenTile = nullptr;
        int hiddenKind = -1;
        for (int kind = 0; kind < 3; ++kind) {
            // The order of this array defines the kinds counted in hiddenNumbers, with the result
            // as 2.
            engine::GameObject* tile = std::array{v.first, v.second, v.result}[kind];
            if (!hidden(*tile)) continue;
            // Fails on a second transparent tile, because the first one has already been stored.
            EXPECT_EQ(hiddenTile, nullptr) << "one number hidden";
            hiddenTile = tile;
            hiddenKind = kind;
        }
        ASSERT_NE(hiddenTile, nullptr);
        if (!game.missing) {
            EXPECT_EQ(hiddenKind, 2);
        }
        EXPECT_TRUE(near(v.box->transform().position(), hiddenTile->transform().position()));
        hiddenNumbers.insert(hiddenKind);
        const int hiddenNumber = numberOn(*hiddenTile);

        // The choices.
        const int right = correctAnswer();
        ASSERT_GE(right, 0);
        ASSERT_LT(right, 4);
        rightPositions.insert(right);
        std::set<int> shown;
        for (int i = 0; i < 4; ++i) {
            const int choice = numberOn(*v.buttons[static_cast<std::size_t>(i)]);
            shown.insert(choice);
            if (i == right) {
                EXPECT_EQ(choice, hiddenNumber);
                // The right button skips the checks below: in a missing-number game it may hold an
                // operand, and in a subtraction a number under 2.
                continue;
            }
            // Holds in the missing-number games too, where the result may be in plain view.
            EXPECT_NE(choice, result);
            // Only these games bar the operands. In a plain 3 + 4 the wrong choices may include 3
            // or 4.
            if (game.missing) {
                EXPECT_NE(choice, a);
                EXPECT_NE(choice, b);
            }
            EXPECT_GE(choice, 2) << "a sum of two draws";
            // With limit 5 each draw is 1 to 4, so sums run from 2 to 8. For 2 + 3 = 5 a
            // missing-number game still has 4, 6, 7 and 8 left for its three wrong choices.
            EXPECT_LE(choice, 2 * (maxNum - 1));
        }
        EXPECT_EQ(shown.size(), 4u) << "pairwise different";

        // Removes the question before the next set-up, so the next reading of the world meets one
        // question only.
        tw.world().destroy(*v.root);
        tw.step();
    }
    EXPECT_EQ(rightPositions.size(), 4u);
    EXPECT_EQ(hiddenNumbers.size(), game.missing ? 3u : 1u);
    // 80 questions give 160 operands, plenty to meet both ends of 1 to 9. With limit 95 there are
    // 94 possible values and an end could easily be missed, so larger limits are left out.
    if (maxNum <= 10) {
        EXPECT_EQ(smallestOperand, 1);
        EXPECT_EQ(largestOperand, maxNum - 1);
    }
}

// Range excludes its end: rows 0 to 3 times levels 0 to 5 make 24 cases.
INSTANTIATE_TEST_SUITE_P(GamesAndLevels, EquationChoicesTest,
                         ::testing::Combine(::testing::Range(0, 4), ::testing::Range(0, 6)),
                         [](const auto& param) {
                             return std::string(kGames[std::get<0>(param.param)].className) +
                                    "_Level" + std::to_string(std::get<1>(param.param));
                         });

// ---- the road of a tap ------------------------------------------------------------------------

class EquationTapTest : public NumberFixture {
  protected:
    // The scene asks its own question within the first frame, so no SetupQuestion is called.
    // Sounds and messages are cleared afterwards, so the tests count only what their taps cause.
    void SetUp() override {
        NumberFixture::SetUp();
        buildScene(4);
        tw.step();
        question = readEquation(tw.world());
        ASSERT_TRUE(question.complete());
        clearSounds();
        tw.clearMessages();
    }

    engine::GameObject& rightButton() {
        return *question.buttons[static_cast<std::size_t>(correctAnswer())];
    }
    // The next position, wrapping round: when 3 is right, button 0 is tapped.
    engine::GameObject& wrongButton() {
        return *question.buttons[static_cast<std::size_t>((correctAnswer() + 1) % 4)];
    }
    // Searching backwards from position 0 can match only at the very start, so this counts the
    // clips that begin with the prefix, whichever number follows it.
    std::size_t count(const std::vector<std::string>& clips, const std::string& prefix) {
        return static_cast<std::size_t>(std::count_if(
            clips.begin(), clips.end(), [&](auto& c) { return c.rfind(prefix, 0) == 0; }));
    }

    // The question read in SetUp. It goes stale once another is asked, while correctAnswer() then
    // speaks of the new one, so later checks read the world again.
    EquationView question;
};

// The alpha of the question mark on the missing-number box.
float questionMarkAlpha(const EquationView& v) {
    return v.box->transform()
        .find("question-mark")
        ->gameObject()
        .getComponent<engine::SpriteRenderer>()
        ->color()
        .a;
}

TEST_F(EquationTapTest, RightTapRevealsRewardsAndAsksTheNextQuestionThreeSecondsLater) {
    // Kept only to compare addresses; the object itself is gone by the end of the test.
    engine::GameObject* oldRoot = question.root;
    engine::GameObject& right = rightButton();
    // The one tile drawn fully transparent holds the hidden number.
    std::vector<engine::GameObject*> hidden;
    // Must run before the tap, which makes the hidden tile opaque and leaves nothing to tell it
    // by.
    for (engine::GameObject* tile : {question.first, question.second, question.result}) {
        if (labelOf(*tile)->color().a == 0.0f) hidden.push_back(tile);
    }
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(numberOn(*hidden.front()), numberOn(right));
    tw.tap(right);
    // The clock is already one frame past the press when tap returns. Later waits are measured
    // from this moment, so rounding to whole frames does not add up.
    const double pressedAt = tw.time() - testkit::TestWorld::kFrame;

    // The hidden number shows in white, the box and its question mark vanish in place.
    const EquationView v = readEquation(tw.world());
    EXPECT_EQ(labelOf(*hidden.front())->color(), engine::Color::white());
    EXPECT_EQ(hidden.front()->getComponent<engine::SpriteRenderer>()->color(),
              engine::Color::white());
    EXPECT_EQ(v.box->getComponent<engine::SpriteRenderer>()->color().a, 0.0f);
    EXPECT_EQ(questionMarkAlpha(v), 0.0f);

    // Locked, swinging, praised, counted.
    for (engine::GameObject* button : v.buttons) {
        // All four buttons lock, the right one included, so a second tap cannot count again.
        EXPECT_FALSE(button->getComponent<engine::BoxCollider2D>()->enabled());
    }
    EXPECT_EQ(engine::Tween::count(right), 1);
    EXPECT_NE(tw.find("Confetti2DBlastGreen(Mobile)(Clone)"), nullptr);
    EXPECT_EQ(count(voiceClips(), "audio/positive/positive-"), 2u) << "the game's, then routing's";
    EXPECT_EQ(fxClips(), (std::vector<std::string>{"audio/fx/correct", "audio/fx/correct"}));
    EXPECT_EQ(mascotState(), "Yes");
    EXPECT_EQ(component<games::mathLevel>().correctAnswer, 1);

    // Checks at 0.95 s and 1.05 s bracket the mascot's return to idle one second after the press.
    tw.stepSeconds(pressedAt + 0.95 - tw.time());
    EXPECT_EQ(mascotState(), "Yes");
    tw.stepSeconds(0.1);
    EXPECT_EQ(mascotState(), "Idle");

    // The same bracket around the 3 s wait: nothing at 2.95 s, the next question at 3.05 s.
    tw.stepSeconds(pressedAt + 2.95 - tw.time());
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(tw.find("Game Objects"), oldRoot) << "the answered question stays for 3 s";

    tw.stepSeconds(0.1);
    const auto over = tw.messages("QUESTIONOVER");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(std::get<float>(over[0].payload), 1.0f);
    EXPECT_EQ(over[0].sender.get(), &gameManager());
    const EquationView next = readEquation(tw.world());
    ASSERT_TRUE(next.complete());
    EXPECT_NE(next.root, oldRoot);
    // Four is one question's buttons; with the old question still present there would be eight.
    EXPECT_EQ(tw.world().findObjectsOfType<shell::NewTouch>().size(), 4u) << "old one removed";
    EXPECT_EQ(component<games::mathLevel>().correctAnswer, 1);
}

TEST_F(EquationTapTest, WrongTapDropsTheButtonAndLeavesTheQuestionOpen) {
    engine::GameObject& wrong = wrongButton();
    // Read before the tap, because the button starts to fall.
    const float y = wrong.transform().position().y;
    const int right = correctAnswer();
    tw.tap(wrong);

    EXPECT_FALSE(wrong.getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(count(voiceClips(), "audio/negative/negative-"), 2u) << "routing's, then the game's";
    EXPECT_EQ(fxClips(), (std::vector<std::string>{"audio/fx/mini-wrong", "audio/fx/mini-wrong"}));
    EXPECT_EQ(mascotState(), "No");

    tw.stepSeconds(1.1);
    // The fall is 6 units and is over within 1.1 s.
    EXPECT_NEAR(wrong.transform().position().y, y - 6.0f, 1e-3);
    EXPECT_EQ(mascotState(), "Idle");

    // Well past the 3 s after which a right tap brings the next question, so a wrong tap has not
    // started that wait.
    tw.stepSeconds(5.0);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(readEquation(tw.world()).root, question.root);
    EXPECT_EQ(correctAnswer(), right);
    EXPECT_EQ(component<games::mathLevel>().correctAnswer, 0) << "wrong taps do not count";
    // Only the tapped button was locked.
    EXPECT_TRUE(rightButton().getComponent<engine::BoxCollider2D>()->enabled());

    // Still answerable.
    tw.tap(rightButton());
    EXPECT_EQ(component<games::mathLevel>().correctAnswer, 1);
}

TEST_F(EquationTapTest, AQuestionAskedOverAnOpenOneReplacesIt) {
    // As after an advert: the open question goes, the new one alone takes taps.
    component<shell::GameDecider>().decideWhichGame();
    tw.step();
    // Collects every matching root, since a search by name that returns one object would not
    // reveal a second question.
    std::vector<engine::GameObject*> questions;
    for (engine::GameObject* root : tw.world().roots()) {
        if (root->name() == "Game Objects") questions.push_back(root);
    }
    ASSERT_EQ(questions.size(), 1u);
    const EquationView newer = readEquation(tw.world(), questions[0]);
    ASSERT_TRUE(newer.complete());
    // The answer number now belongs to the newer question, so it must index that question's
    // buttons and not those saved in SetUp.
    tw.tap(*newer.buttons[static_cast<std::size_t>(correctAnswer())]);
    EXPECT_EQ(questionMarkAlpha(newer), 0.0f);
    // One tap counts once, so the replaced question did not count it as well.
    EXPECT_EQ(component<games::mathLevel>().correctAnswer, 1);
}

}  // namespace
