// Taps on bubbles, lives and game over, the score screen in both modes, Play Again, and the ad
// points of the bubble family.
#include <gtest/gtest.h>

#include <string>

#include "games/numbers/bubbles/EvenNumberGame.h"
#include "games/numbers/bubbles/LessNumberGame.h"
#include "games/numbers/bubbles/OddNumberGame.h"
#include "platform/render/ParticleSystem.h"
#include "tests/games/numbers/bubbles/BubbleFixture.h"

namespace bubbletest {
namespace {

using games::BubbleGame;

// Drives bubble questions by stepping game time and tapping real bubbles, then checks the score,
// labels, messages and objects left behind. The two helpers take a question to its twentieth
// bubble and past its closing wait, after which the scheduler asks the next one. Lives, popped
// bubbles and questions played sit in one NumberScore on the game manager, so they carry over from
// one bubble game to another. Because the scheduler picks the later games, the tests reach those
// through openGame() instead of by class.
class BubbleAnswersTest : public BubbleFixture {
  protected:
    // Runs the open question to its twentieth bubble; false if it never came.
    bool runToTwentieth(BubbleGame& g) {
        // The 85 is a limit in game seconds, so a stalled stream makes this return false instead
        // of looping for ever.
        return stepUntil([&] { return g.numBobbles() == BubbleGame::kNumberBubbles; }, 85);
    }
    // Steps over the closing wait of a question ended by its twentieth bubble.
    void waitForNextQuestion() { tw.stepSeconds(BubbleGame::kClosingWait + 0.1); }
    static float payload(const engine::Message& m) { return std::get<float>(m.payload); }
};

// The good bubble has to be destroyed by its tap, while the bad one has to survive its tap with
// its collider switched off.
TEST_F(BubbleAnswersTest, GoodBubblePopsWhereItIsAndBadBubbleCostsALife) {
    build(2);
    auto& g = game<games::EvenNumberGame>();
    g.SetupQuestion();

    engine::GameObject* good = waitForBubble(g, false);
    ASSERT_NE(good, nullptr);
    // Position, colour and a Ref are taken before the tap, because the tap destroys the bubble and
    // the raw pointer must not be used afterwards.
    const engine::Vec3 at = good->transform().position();
    const engine::Color tint = good->getComponent<engine::SpriteRenderer>()->color();
    const engine::Ref<engine::GameObject> goodRef = good->ref();
    tw.tap(*good);
    EXPECT_FALSE(goodRef);
    bool splatted = false;
    for (auto* p : tw.world().findObjectsOfType<engine::ParticleSystem>()) {
        const engine::Vec3 s = p->gameObject().transform().position();
        // Only x and y are compared, so the splat may lie at another depth than the bubble.
        if (std::abs(s.x - at.x) < 1e-3f && std::abs(s.y - at.y) < 1e-3f &&
            p->startColor() == tint) {
            splatted = true;
        }
    }
    EXPECT_TRUE(splatted) << "no splat in the bubble's colour where it was tapped";
    EXPECT_EQ(score().correctAnswer, 1);
    EXPECT_EQ(counterText(g, 0), "Popped : 1");

    engine::GameObject* bad = waitForBubble(g, true);
    ASSERT_NE(bad, nullptr);
    const engine::Ref<engine::GameObject> badRef = bad->ref();
    tw.tap(*bad);
    ASSERT_TRUE(badRef);
    EXPECT_FALSE(takesTaps(*bad));
    EXPECT_EQ(score().lives, 2);
    EXPECT_EQ(counterText(g, 1), "Lives : 2");
    // It cannot be tapped again and keeps flying.
    const engine::Vec3 before = bad->transform().position();
    // Another bubble may overlap this point, so the hit is compared with the tapped bubble and not
    // with null.
    EXPECT_NE(engine::PointerInput::get().hitTest(before.xy()), bad);
    tw.stepSeconds(1.0);
    ASSERT_TRUE(badRef);
    EXPECT_NE(bad->transform().position(), before);
    EXPECT_EQ(score().correctAnswer, 1);
}

// Follows one score through three questions: lives go 3, 2, 1 in the first, the second's bad tap
// takes the last one and resets the counters, and the third starts from the reset values.
TEST_F(BubbleAnswersTest, LivesCarryOverAndGameOverWaitsForPlayAgain) {
    build(2);
    auto& first = game<games::EvenNumberGame>();
    first.SetupQuestion();
    engine::GameObject* good = waitForBubble(first, false);
    ASSERT_NE(good, nullptr);
    tw.tap(*good);
    // The second pass gets a different bubble, since waitForBubble skips those whose collider is
    // off.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* bad = waitForBubble(first, true);
        ASSERT_NE(bad, nullptr);
        tw.tap(*bad);
    }
    EXPECT_EQ(score().lives, 1);
    ASSERT_TRUE(runToTwentieth(first));
    waitForNextQuestion();
    ASSERT_EQ(questionsAsked, 1);

    // The next bubble question shows the counts as the first left them.
    BubbleGame* second = openGame();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(counterText(*second, 0), "Popped : 1");
    EXPECT_EQ(counterText(*second, 1), "Lives : 1");
    // Held as a Ref because game over destroys the group, and the check after the tap needs to see
    // that.
    const engine::Ref<engine::GameObject> secondGroup = second->bobbleGroup()->ref();
    engine::GameObject* bad = waitForBubble(*second, true);
    ASSERT_NE(bad, nullptr);
    tw.tap(*bad);

    // Game over: the streams stop, the counters reset, the score screen slides in.
    EXPECT_FALSE(second->timerBool());
    EXPECT_EQ(score().lives, 3);
    EXPECT_EQ(score().correctAnswer, 0);
    // Both endings count as a played question: the twentieth bubble made it 1 and this game over
    // makes it 2.
    EXPECT_EQ(score().NumGamePlayed, 2);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_FALSE(secondGroup);
    engine::GameObject* menu = second->menuGroup();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name(), "menu group");
    engine::GameObject* button = second->playAgainButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent(), menu);
    EXPECT_EQ(text(button), "Play Again");
    EXPECT_EQ(button->getComponentInChildren<engine::TextLabel>()->fontSize(), 2.0f);
    auto* again = button->getComponent<games::NumberScore>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentGame, second->variant().tapKey);
    bool popupFound = false;
    for (std::size_t i = 0; i < menu->transform().childCount(); ++i) {
        engine::GameObject& child = menu->transform().child(i)->gameObject();
        // The popped count is already back at 0 here, yet the screen must still name the one
        // bubble popped in the first question.
        if (&child != button) popupFound = text(&child) == "You popped 1 bubbles";
    }
    EXPECT_TRUE(popupFound);
    // It starts 6 units above its place (the tap took two frames of the 1.5 s slide).
    EXPECT_GT(button->transform().position().y, 2.5f + 5.0f);
    // 1.6 s outlasts the 1.5 s slide, so the button is now at its resting height of 2.5.
    tw.stepSeconds(1.6);
    EXPECT_NEAR(button->transform().position().y, 2.5f, 1e-3f);
    EXPECT_FALSE(board->activeSelf());

    // No time limit: the screen waits for the button, and no bubble comes meanwhile.
    const int blown = second->numBobbles();
    tw.stepSeconds(20);
    EXPECT_EQ(second->numBobbles(), blown);
    EXPECT_EQ(questionsAsked, 1);
    const engine::Ref<engine::GameObject> menuRef = menu->ref();
    tw.tap(*button);
    EXPECT_TRUE(tw.log().contains("Destroy fired"));
    EXPECT_FALSE(menuRef);
    // One question came from the first one's closing wait, the other from this press.
    ASSERT_EQ(questionsAsked, 2);
    BubbleGame* third = openGame();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(counterText(*third, 0), "Popped : 0");
    EXPECT_EQ(counterText(*third, 1), "Lives : 3");
    // The new question blows at its own pace only, whichever game it is.
    const double pressedAt = tw.time();
    ASSERT_TRUE(stepUntil([&] { return third->numBobbles() > 0; }, 5));
    const double firstAfter = tw.time() - pressedAt;
    // The first bubble comes after 3 or 4 seconds depending on the game the scheduler chose, so
    // both are accepted.
    EXPECT_TRUE(std::abs(firstAfter - 3.0) < 0.05 || std::abs(firstAfter - 4.0) < 0.05)
        << firstAfter;
}

struct PlayAllCase {
    const char* className;
    // True ends the question with a tap on a bad bubble, false lets it run to the twentieth.
    bool byGameOver;
    int messages;  // "QUESTIONOVER" with 1.0
};

class PlayAllScoreTest : public BubbleAnswersTest,
                         public ::testing::WithParamInterface<PlayAllCase> {};

INSTANTIATE_TEST_SUITE_P(Ends, PlayAllScoreTest,
                         ::testing::Values(PlayAllCase{"EvenNumberGame", true, 1},
                                           PlayAllCase{"EvenNumberGame", false, 1},
                                           PlayAllCase{"OddNumberGame", false, 2}),
                         [](const ::testing::TestParamInfo<PlayAllCase>& p) {
                             // Test names must be unique within the suite, and the class name
                             // alone would give EvenNumberGame twice; the ending makes them
                             // EvenNumberGameGameOver and EvenNumberGameTwentieth.
                             return std::string(p.param.className) +
                                    (p.param.byGameOver ? "GameOver" : "Twentieth");
                         });

// In category 13 the score screen stands at the origin at once, has no button and closes by
// itself, whichever way the question ended.
TEST_P(PlayAllScoreTest, ScoreScreenShowsInPlaceForFiveSeconds) {
    build(13);
    BubbleGame& g = game(GetParam().className);
    // Starting from 1 lets the later check tell an untouched count from one that was raised to 2
    // or reset to 0.
    score().NumGamePlayed = 1;
    score().lives = 1;  // a scene may start with one life: the first bad tap ends the game
    g.SetupQuestion();
    const engine::Ref<engine::GameObject> group = g.bobbleGroup()->ref();
    if (GetParam().byGameOver) {
        engine::GameObject* bad = waitForBubble(g, true);
        ASSERT_NE(bad, nullptr);
        tw.tap(*bad);
        EXPECT_EQ(score().lives, 3);
    } else {
        ASSERT_TRUE(runToTwentieth(g));
        // stepUntil stops as soon as the count reaches twenty; one more frame runs before the
        // group and menu are checked.
        tw.step();
    }
    EXPECT_FALSE(group);
    engine::GameObject* menu = g.menuGroup();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(g.playAgainButton(), nullptr);
    ASSERT_EQ(menu->transform().childCount(), 1u);
    // rfind with position 0 is a prefix test; the number of popped bubbles is left open.
    EXPECT_EQ(text(&menu->transform().child(0)->gameObject()).rfind("You popped ", 0), 0u);
    const auto over = tw.messages("QUESTIONOVER");
    ASSERT_EQ(static_cast<int>(over.size()), GetParam().messages);
    for (const auto& m : over) EXPECT_EQ(payload(m), 1.0f);
    EXPECT_EQ(score().NumGamePlayed, 1);

    const engine::Ref<engine::GameObject> menuRef = menu->ref();
    // The two waits bracket the five seconds: the menu is still there after 4.8 s and gone by 5.1
    // s.
    tw.stepSeconds(4.8);
    EXPECT_TRUE(menuRef);
    EXPECT_EQ(questionsAsked, 0);
    tw.stepSeconds(0.3);
    EXPECT_FALSE(menuRef);
    EXPECT_EQ(questionsAsked, 1);
    // The next question may be a bubble game, which hides the board again, so either state is
    // accepted.
    EXPECT_TRUE(board->activeSelf() || openGame() != nullptr);
}

// NumGamePlayed goes 1, 2 and back to 0, and only the question that completes the three sends a
// message. A game over in the middle counts towards the three like a twentieth bubble does.
TEST_F(BubbleAnswersTest, AdPointsGoWithEveryThirdEndedBubbleQuestion) {
    build(2);
    // First: ended by its twentieth bubble.
    auto& first = game<games::LessNumberGame>();
    first.SetupQuestion();
    ASSERT_TRUE(runToTwentieth(first));
    EXPECT_EQ(score().NumGamePlayed, 1);
    waitForNextQuestion();
    // Second: ended by game over.
    BubbleGame* second = openGame();
    ASSERT_NE(second, nullptr);
    // Set while the question is open, so that a single bad tap ends it.
    score().lives = 1;
    engine::GameObject* bad = waitForBubble(*second, true);
    ASSERT_NE(bad, nullptr);
    tw.tap(*bad);
    EXPECT_EQ(score().NumGamePlayed, 2);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    // Lets the slide finish, so the button is tapped at its final place.
    tw.stepSeconds(1.6);
    ASSERT_NE(second->playAgainButton(), nullptr);
    tw.tap(*second->playAgainButton());
    // Third: its twentieth bubble sends the points of its game.
    BubbleGame* third = openGame();
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(runToTwentieth(*third));
    const auto over = tw.messages("QUESTIONOVER");
    ASSERT_EQ(over.size(), 1u);
    // The scheduler chose the third game, so the expected points depend on its class: 5 for the
    // odd-number game, 8 for the others.
    const bool odd = third->className() == games::OddNumberGame::kClassName;
    EXPECT_EQ(payload(over[0]), odd ? 5.0f : 8.0f);
    EXPECT_EQ(score().NumGamePlayed, 0);
}

}  // namespace
}  // namespace bubbletest
