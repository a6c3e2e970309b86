// The set-up of a bubble question, its two streams on the game clock, the flights, and the
// twentieth-bubble end, for each of the six games.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shell/PromptTable.h"
#include "shell/RoutingTable.h"
#include "tests/games/numbers/bubbles/BubbleFixture.h"

namespace bubbletest {
namespace {

using games::BubbleGame;
using games::BubbleVariant;

constexpr double kFrameSlack = 0.02;

bool near(double a, double b) {
    return std::abs(a - b) <= kFrameSlack;
}

struct GameCase {
    const char* className;
    // The question line is `line`, followed by the threshold and " ?" in the two games that
    // draw one.
    const char* line;
    int lowestNumber;
    // Ad points of a twentieth-bubble end that is the third ended bubble question.
    float thirdEndPoints;
    // The twentieth bubble stops the effect stream at once.
    bool stopsAtOnce;
};

class BubbleQuestionTest : public BubbleFixture, public ::testing::WithParamInterface<GameCase> {};

INSTANTIATE_TEST_SUITE_P(
    SixGames, BubbleQuestionTest,
    ::testing::Values(GameCase{"EvenNumberGame", "Pop the even number", 1, 8.0f, true},
                      GameCase{"OddNumberGame", "Pop the odd number", 1, 5.0f, false},
                      GameCase{"NegativeNumberGame", "Pop the negative numbers", -60, 8.0f, false},
                      GameCase{"PositiveNumberGame", "Pop the positive numbers", -60, 8.0f, false},
                      GameCase{"GreaterNumberGame", "Pop the numbers greater than ", -60, 8.0f,
                               false},
                      GameCase{"LessNumberGame", "Pop the numbers less than ", -60, 8.0f, true}),
    [](const ::testing::TestParamInfo<GameCase>& p) { return std::string(p.param.className); });

std::vector<engine::GameObject*> counterLabels(engine::GameObject& group) {
    std::vector<engine::GameObject*> out;
    for (std::size_t i = 0; i < group.transform().childCount(); ++i) {
        engine::GameObject& child = group.transform().child(i)->gameObject();
        if (child.name() == std::string(games::kBubbleLabelTemplate) + "(Clone)") {
            out.push_back(&child);
        }
    }
    return out;
}

TEST_P(BubbleQuestionTest, SetUpAsksTheQuestionAndEveryBubbleFollowsTheGamesRule) {
    build(2);
    BubbleGame& g = game(GetParam().className);
    const BubbleVariant& v = g.variant();
    // Counts left by earlier questions show as they are.
    score().correctAnswer = 4;
    score().lives = 2;
    gameManager->getComponent<shell::AnswerVars>()->correctAnswer = 7;
    const int boolLines = tw.log().count("True BOol");

    g.SetupQuestion();

    EXPECT_FALSE(board->activeSelf());
    EXPECT_EQ(answer(), 0);
    const int threshold = g.numberOne();
    std::string line(GetParam().line);
    if (v.hasThreshold) {
        EXPECT_GE(threshold, 10);
        EXPECT_LE(threshold, 39);
        line += std::to_string(threshold) + " ?";
    }
    EXPECT_EQ(shell::QuestionManager::questionLine()->text(), line);
    EXPECT_EQ(tw.log().count("True BOol") - boolLines, v.logsTimerAtSetup ? 1 : 0);

    engine::GameObject* group = g.bobbleGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name(), "bobble group");
    engine::GameObject* machine = tw.find("musicBox");
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->parent(), group);
    EXPECT_EQ(machine->transform().position(), (engine::Vec3{9, 2, 0}));
    const auto labels = counterLabels(*group);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(text(labels[0]), "Popped : 4");
    EXPECT_EQ(labels[0]->transform().position(), (engine::Vec3{1.6f, 1.6f, 0}));
    EXPECT_EQ(text(labels[1]), "Lives : 2");
    EXPECT_EQ(labels[1]->transform().position(), (engine::Vec3{6.5f, 1.6f, 0}));

    // The prompt of the game's key, with the threshold when it has one.
    tw.stepSeconds(1.2);
    const std::string value = v.hasThreshold ? std::to_string(threshold) : "";
    const auto paths = shell::promptPaths(v.tapKey, value, "");
    ASSERT_TRUE(paths.has_value());
    std::vector<std::string> expected;
    for (const std::string& path : *paths) {
        if (!path.empty()) expected.push_back(path);
    }
    EXPECT_EQ(engine::HeadlessMixer::get().clipsPlayedOn(kVoice), expected);

    const int lowest = GetParam().lowestNumber;
    int inspected = 0;
    const bool allBlown = stepUntil(
        [&] {
            for (; inspected < g.numBobbles(); ++inspected) {
                engine::GameObject* b = g.bobble(inspected);
                if (!b) {
                    ADD_FAILURE() << "bubble " << inspected << " missing when blown";
                    continue;
                }
                const int n = std::stoi(text(b));
                const shell::NewTouch& touch = touchOf(*b);
                // The tap key routes back to this game.
                const shell::Route* route = shell::routeFor(touch.currentGame);
                EXPECT_TRUE(route && route->game == GetParam().className) << touch.currentGame;
                EXPECT_EQ(touch.answerNumber, v.isBad(n, threshold) ? 1 : 0) << n;
                EXPECT_GE(n, lowest);
                EXPECT_LE(n, 59);
                if (v.hasThreshold) {
                    EXPECT_NE(n, threshold);
                }
                if (v.logsNumbers) {
                    EXPECT_EQ(tw.log().lines().back(), std::to_string(n));
                }
                EXPECT_EQ(answer(), 0);
            }
            return inspected == BubbleGame::kNumberBubbles;
        },
        85);
    EXPECT_TRUE(allBlown);
}

TEST_P(BubbleQuestionTest, StreamsKeepTheirPaceAndTheTwentiethBubbleEndsTheQuestion) {
    build(2);
    BubbleGame& g = game(GetParam().className);
    score().NumGamePlayed = 2;  // this end is the third
    const double t0 = tw.time();
    g.SetupQuestion();
    const engine::Ref<engine::GameObject> group = g.bobbleGroup()->ref();

    std::vector<double> numberAt;
    std::vector<double> effectAt;
    engine::Ref<engine::GameObject> firstNumber;
    engine::Ref<engine::GameObject> firstEffect;
    double numberGone = -1;
    double effectGone = -1;
    double endAt = -1;
    std::size_t effectsBeforeEnd = 0;
    while (tw.time() - t0 < 90) {
        const std::size_t effectsBefore = effectAt.size();
        tw.step();
        const double t = tw.time() - t0;
        while (static_cast<int>(numberAt.size()) < g.numBobbles()) numberAt.push_back(t);
        while (static_cast<int>(effectAt.size()) < g.numBobblesFx()) effectAt.push_back(t);
        if (!numberAt.empty() && numberAt.size() == 1 && !firstNumber && numberGone < 0) {
            firstNumber = g.bobble(0)->ref();
        }
        if (effectAt.size() == 1 && !firstEffect && effectGone < 0) {
            firstEffect = g.bobbleFx(0)->ref();
        }
        if (!numberAt.empty() && !firstNumber && numberGone < 0) numberGone = t;
        if (!effectAt.empty() && !firstEffect && effectGone < 0) effectGone = t;

        if (endAt < 0 && g.numBobbles() == BubbleGame::kNumberBubbles) {
            endAt = t;
            effectsBeforeEnd = effectsBefore;
            EXPECT_FALSE(g.timerBool());
            for (int i = 0; i < BubbleGame::kNumberBubbles; ++i) {
                if (engine::GameObject* b = g.bobble(i)) {
                    EXPECT_FALSE(takesTaps(*b)) << "bubble " << i;
                }
            }
            const auto over = tw.messages("QUESTIONOVER");
            ASSERT_EQ(over.size(), 1u);
            EXPECT_EQ(std::get<float>(over[0].payload), GetParam().thirdEndPoints);
            EXPECT_EQ(score().NumGamePlayed, 0);
        }
        if (endAt >= 0 && t >= endAt + 4.9) break;
    }
    ASSERT_GE(endAt, 0) << "no twentieth bubble";

    // One effect bubble every 2 s from 2 s on.
    ASSERT_FALSE(effectAt.empty());
    EXPECT_TRUE(near(effectAt[0], 2.0)) << effectAt[0];
    for (std::size_t k = 1; k < effectAt.size(); ++k) {
        EXPECT_TRUE(near(effectAt[k] - effectAt[k - 1], 2.0)) << k;
    }
    // Number bubbles 3 or 4 s apart, the first 3 or 4 s after the set-up.
    ASSERT_EQ(numberAt.size(), 20u);
    double previous = 0;
    for (double at : numberAt) {
        const double gap = at - previous;
        EXPECT_TRUE(near(gap, 3.0) || near(gap, 4.0)) << gap;
        previous = at;
    }
    EXPECT_GE(endAt, 60 - kFrameSlack);
    EXPECT_LE(endAt, 80 + kFrameSlack);
    // After the twentieth: no number bubble; one more effect bubble within 2 s (in the same
    // frame, when the two streams wake together), unless the game stops both streams at once.
    if (GetParam().stopsAtOnce) {
        EXPECT_EQ(effectAt.size(), effectsBeforeEnd);
    } else {
        ASSERT_EQ(effectAt.size(), effectsBeforeEnd + 1);
        EXPECT_LE(effectAt.back() - endAt, 2.0 + kFrameSlack);
    }
    // Flights: a number bubble lives 38 s, an effect bubble 25 s.
    EXPECT_NEAR(numberGone - numberAt[0], 38.0, 0.05);
    EXPECT_NEAR(effectGone - effectAt[0], 25.0, 0.05);

    // The question stays until the closing wait is over, then the next one is asked.
    EXPECT_TRUE(group);
    EXPECT_FALSE(board->activeSelf());
    EXPECT_EQ(questionsAsked, 0);
    tw.stepSeconds(0.2);
    EXPECT_FALSE(group);
    EXPECT_TRUE(board->activeSelf() || openGame() != nullptr);
    EXPECT_EQ(questionsAsked, 1);
}

}  // namespace
}  // namespace bubbletest
