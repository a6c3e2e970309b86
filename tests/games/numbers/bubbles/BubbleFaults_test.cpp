// A bubble game set up again while its question is open, bubbles named by their own tickets,
// the bounds of the bubble tables, and presses that the effect bubbles must let through.
#include <gtest/gtest.h>

#include <cmath>

#include "games/numbers/bubbles/EvenNumberGame.h"
#include "games/numbers/bubbles/OddNumberGame.h"
#include "shell/autoplay/Autoplayer.h"
#include "tests/games/numbers/bubbles/BubbleFixture.h"

namespace bubbletest {
namespace {

using games::BubbleGame;

class BubbleFaultsTest : public BubbleFixture {};

// Over a whole bubble question, a press at the drawn centre of every grown number bubble
// reaches that bubble: the effect bubbles flying across it never take it. Where two number
// bubbles overlap, the press reaches one of them, as a child would expect.
TEST_F(BubbleFaultsTest, APressAtAGrownNumberBubbleReachesIt) {
    build(2);
    auto& g = game<games::EvenNumberGame>();
    g.SetupQuestion();
    int checked = 0;
    int swallowed = 0;
    std::string example;
    // Up to the twentieth bubble, which ends the question.
    while (g.numBobbles() < BubbleGame::kNumberBubbles && tw.time() < 120) {
        tw.step();
        for (int i = 0; i < g.numBobbles(); ++i) {
            engine::GameObject* b = g.bobble(i);
            if (!b || !takesTaps(*b) || b->transform().localScale().x < 0.99f) continue;
            const engine::Vec3 centre = shell::Autoplayer::drawnCentre(*b);
            const engine::GameObject* hit = engine::PointerInput::get().hitTest(centre.xy());
            ++checked;
            if (hit == b || (hit && hit->getComponent<shell::NewTouch>())) continue;
            ++swallowed;
            if (example.empty()) example = hit ? hit->name() : "nothing";
        }
    }
    EXPECT_EQ(g.numBobbles(), BubbleGame::kNumberBubbles);
    EXPECT_GT(checked, 1000);
    EXPECT_EQ(swallowed, 0) << "first taken by " << example;
}

TEST_F(BubbleFaultsTest, SecondSetUpReplacesTheOpenQuestionAndKeepsTheBoard) {
    build(2);
    auto& g = game<games::EvenNumberGame>();
    g.SetupQuestion();
    tw.stepSeconds(9);
    ASSERT_GT(g.numBobbles(), 0);
    const engine::Ref<engine::GameObject> oldGroup = g.bobbleGroup()->ref();

    // The board is hidden by the open question, so the set-up cannot find it by name.
    const double t0 = tw.time();
    g.SetupQuestion();
    tw.step();
    EXPECT_FALSE(oldGroup);
    ASSERT_NE(g.bobbleGroup(), nullptr);
    EXPECT_EQ(g.numBobbles(), 0);

    // One pair of streams: the earlier ones blow nothing into the new question.
    std::vector<double> numberAt;
    std::vector<double> effectAt;
    while (tw.time() - t0 < 8.5) {
        tw.step();
        while (static_cast<int>(numberAt.size()) < g.numBobbles())
            numberAt.push_back(tw.time() - t0);
        while (static_cast<int>(effectAt.size()) < g.numBobblesFx())
            effectAt.push_back(tw.time() - t0);
    }
    ASSERT_EQ(effectAt.size(), 4u);
    for (std::size_t k = 0; k < effectAt.size(); ++k) {
        EXPECT_NEAR(effectAt[k], 2.0 * static_cast<double>(k + 1), 0.03);
    }
    ASSERT_FALSE(numberAt.empty());
    EXPECT_GE(numberAt[0], 3.0 - 0.03);

    // The question ends as usual, and its clean-up shows the board it kept.
    ASSERT_TRUE(stepUntil([&] { return g.numBobbles() == BubbleGame::kNumberBubbles; }, 85));
    tw.stepSeconds(BubbleGame::kClosingWait + 0.1);
    EXPECT_EQ(questionsAsked, 1);
    EXPECT_TRUE(board->activeSelf() || openGame() != nullptr);
}

TEST_F(BubbleFaultsTest, CompletionsAndTapsActOnTheirOwnBubble) {
    build(2);
    auto& g = game<games::OddNumberGame>();
    g.SetupQuestion();
    ASSERT_TRUE(stepUntil([&] { return g.numBobbles() == 1; }, 5));
    const int firstTicket = touchOf(*g.bobble(0)).numberBtn;
    ASSERT_TRUE(stepUntil([&] { return g.numBobbles() == BubbleGame::kNumberBubbles; }, 85));
    engine::GameObject* last = g.bobble(BubbleGame::kNumberBubbles - 1);
    ASSERT_NE(last, nullptr);
    const engine::Ref<engine::GameObject> lastRef = last->ref();
    const int lastTicket = touchOf(*last).numberBtn;
    ASSERT_EQ(g.bobble(0), nullptr);  // long gone

    // The ended question waits for its clean-up when the game is set up once more (as after an
    // advert); the clean-up then asks for nothing more.
    g.SetupQuestion();
    shell::MainAppManager::Instance()->setLevel(99);
    ASSERT_TRUE(stepUntil([&] { return g.numBobbles() == 1; }, 4.5));
    engine::GameObject* fresh = g.bobble(0);
    ASSERT_NE(fresh, nullptr);
    const engine::Ref<engine::GameObject> freshRef = fresh->ref();
    EXPECT_NE(touchOf(*fresh).numberBtn, firstTicket);

    // The earlier question's bubble 0 is gone: its completion and its tap reach nothing.
    g.invokeMethod(g.completeDeleteName(), engine::Value{firstTicket});
    g.spinCorrect(firstTicket);
    tw.step();
    EXPECT_TRUE(freshRef);
    EXPECT_EQ(score().correctAnswer, 0);
    // The earlier question's last bubble is still flying: its completion removes it.
    g.invokeMethod(g.completeDeleteName(), engine::Value{lastTicket});
    tw.step();
    EXPECT_FALSE(lastRef);
    EXPECT_TRUE(freshRef);

    // The earlier question's clean-up removes only its own objects.
    tw.stepSeconds(BubbleGame::kClosingWait);
    EXPECT_TRUE(freshRef);
    ASSERT_NE(g.bobbleGroup(), nullptr);
    EXPECT_TRUE(g.timerBool());
}

TEST_F(BubbleFaultsTest, EffectStreamNeverWritesPastItsTable) {
    build(2);
    auto& g = game<games::EvenNumberGame>();
    g.SetupQuestion();
    // Without number bubbles the question never ends and the effect stream goes on.
    g.stopRoutine("startBooble");
    tw.stepSeconds(2.0 * static_cast<double>(BubbleGame::kSlots) + 10);
    EXPECT_EQ(g.numBobblesFx(), static_cast<int>(BubbleGame::kSlots));
    EXPECT_TRUE(tw.log().contains("effect bubble table full"));
    EXPECT_EQ(g.bobbleFx(static_cast<int>(BubbleGame::kSlots)), nullptr);
}

}  // namespace
}  // namespace bubbletest
