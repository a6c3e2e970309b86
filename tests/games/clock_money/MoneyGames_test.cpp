// The four money games on the game scene: what a question shows, and the shared answer steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "games/clock_money/MoneyCountingGame.h"
#include "games/clock_money/MoneyRecognitionGame.h"
#include "games/clock_money/MoneyTables.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/clock_money/ClockMoneyFixture.h"

namespace games::clock_money {
namespace {

// Adds picture lookups to the scene fixture: pictures() finds the pieces a question put on the
// scene, and indexOf() turns a piece back into its place in the game's list, which is also its
// place in the table of values or names.
class MoneyTest : public ClockMoneyTest {
  protected:
    // The picture index each picture of the game's list stands for.
    int indexOf(const std::string& className, const engine::GameObject& picture) {
        // The cast to a reference throws if the named game is not a MoneyGame, so a wrong name
        // fails the test at once.
        const auto& list = dynamic_cast<MoneyGame&>(game(className)).spriteList;
        const auto& sprite = picture.getComponent<engine::SpriteRenderer>()->sprite();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list.at(i) == sprite) return static_cast<int>(i);
        }
        // The picture is not from this game's list; callers check for it before they use the
        // index.
        return -1;
    }
    std::vector<engine::GameObject*> pictures(const char* parent, const char* prefix) {
        std::vector<engine::GameObject*> out;
        // The group must exist, so ask a question first. Only direct children are searched, and
        // they keep their order, which the counting test relies on for "coin 1" to "coin 4".
        const engine::Transform& group = tw.find(parent)->transform();
        for (std::size_t i = 0; i < group.childCount(); ++i) {
            engine::GameObject& child = group.child(i)->gameObject();
            if (child.name().starts_with(prefix)) out.push_back(&child);
        }
        return out;
    }
};

TEST_F(MoneyTest, CountingShowsFourDifferentPiecesAndTheTotalIsTheLargestOfThreeAmounts) {
    const struct {
        const char* game;
        std::span<const int> values;
        std::string (*label)(int);
        // The places run round a rectangle: upper left, upper right, lower right, lower left. So
        // the third piece is below the second, not below the first.
        engine::Vec3 at[4];
        float buttonY;
    } cases[] = {
        {"CoinCoutingGame",
         kCoinCents,
         coinAmountLabel,
         {{3.5f, 5, 0}, {6.5f, 5, 0}, {6.5f, 3.2f, 0}, {3.5f, 3.2f, 0}},
         2.118f},
        {"NoteCoutingGame",
         kNoteUnits,
         noteAmountLabel,
         {{3.2f, 5, 0}, {7, 5, 0}, {7, 3.4f, 0}, {3.2f, 3.4f, 0}},
         2.3f},
    };
    for (const auto& c : cases) {
        // Both sets gather over all the questions of one game, to show at the end that the draws
        // reach each piece and each button.
        std::set<int> shown;
        std::set<int> slots;
        for (int q = 0; q < 300; ++q) {
            ask(c.game);
            const auto coins = pictures("game group", "coin ");
            ASSERT_EQ(coins.size(), 4u) << c.game;
            std::set<int> indices;
            int total = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(coins[i]->name(), "coin " + std::to_string(i + 1));
                EXPECT_EQ(coins[i]->transform().position(), c.at[i]);
                const int index = indexOf(c.game, *coins[i]);
                ASSERT_GE(index, 0);
                indices.insert(index);
                // The total is worked out from the pictures on the scene, independently of the
                // game's own sum.
                total += c.values[static_cast<std::size_t>(index)];
                const bool large = index == 1 || index == 2 || index == 3 || index == 5;
                // Seven values mean the notes, which share one scale of 0.6. Of the six coins,
                // those at 1, 2, 3 and 5 are drawn at 0.5, and those at 0 and 4 at full size.
                const float scale = c.values.size() == 7 ? 0.6f : large ? 0.5f : 1.0f;
                EXPECT_FLOAT_EQ(coins[i]->transform().localScale().x, scale);
            }
            EXPECT_EQ(indices.size(), 4u);
            shown.insert(indices.begin(), indices.end());

            const auto buttons = answers();
            ASSERT_EQ(buttons.size(), 3u);
            std::set<std::string> labels;
            for (std::size_t k = 0; k < 3; ++k) {
                labels.insert(label(*buttons[k]));
                EXPECT_FLOAT_EQ(buttons[k]->transform().position().y, c.buttonY);
            }
            EXPECT_EQ(labels.size(), 3u);
            // In the counting games the right answer is a button's position from the left, 0 to 2,
            // and answers() sorts by x, so it can index the buttons directly. In the recognition
            // games it is the index of a piece instead.
            EXPECT_EQ(label(*buttons.at(static_cast<std::size_t>(correctAnswer()))),
                      c.label(total));
            slots.insert(correctAnswer());
            EXPECT_EQ(questionLine(), "How much money is there?");
        }
        EXPECT_EQ(shown.size(), c.values.size()) << c.game;
        EXPECT_EQ(slots.size(), 3u) << c.game;
        // Answers one question to its end, so that its closing steps have run before the next game
        // starts.
        ask(c.game);
        tw.tap(*rightAnswer());
        tw.stepSeconds(3.1);
    }
}

TEST_F(MoneyTest, TheWrongAmountsAreSmallerThanTheTotalAndAtLeastTen) {
    // The coin game's amounts, read back from the labels in cents.
    const auto cents = [](const std::string& text) {
        // "41 Cents" gives 41, as stoi stops at the space. Text with a point, such as "1.85",
        // gives 100 + 85 = 185, and a whole amount "1" gives 100. The two digits after the point
        // are needed: "1.5" would read as 105.
        const std::size_t point = text.find('.');
        if (text.ends_with(" Cents")) return std::stoi(text);
        if (point == std::string::npos) return 100 * std::stoi(text);
        return 100 * std::stoi(text) + std::stoi(text.substr(point + 1, 2));
    };
    for (int q = 0; q < 300; ++q) {
        ask("CoinCoutingGame");
        const auto buttons = answers();
        const int total = cents(label(*buttons.at(static_cast<std::size_t>(correctAnswer()))));
        EXPECT_GE(total, 41);
        EXPECT_LE(total, 185);
        for (engine::GameObject* b : buttons) {
            if (answerNumber(*b) == correctAnswer()) continue;
            EXPECT_GE(cents(label(*b)), 10);
            // Strictly less, so the right amount is the largest one shown. With the smallest
            // total, 41, the wrong amounts have 10 to 40 to choose from.
            EXPECT_LT(cents(label(*b)), total);
        }
    }
}

TEST_F(MoneyTest, RecognitionNamesThreeDifferentPiecesAndOnlyThePictureShownIsRight) {
    const struct {
        const char* game;
        const char* line;
        std::size_t count;
        std::string (*name)(std::size_t);
    } cases[] = {
        {"CoinRecognitionGame", "What coin is it?", kCoinCents.size(), coinName},
        {"NoteRecognitionGame", "What note is this?", kNoteUnits.size(), noteName},
    };
    for (const auto& c : cases) {
        std::set<int> shown;
        std::set<int> slots;
        // Tracks one pair of names that must be able to appear together: the dollar as the answer
        // and the one-cent coin as a wrong choice.
        bool sawOneCentNextToTheDollar = false;
        for (int q = 0; q < 300; ++q) {
            ask(c.game);
            const auto coin = pictures("rect group", "coin");
            ASSERT_EQ(coin.size(), 1u);
            EXPECT_EQ(coin[0]->transform().position(), (engine::Vec3{5.12f, 4, 0}));
            const int index = indexOf(c.game, *coin[0]);
            // Here the answer number is the index of the piece itself, so the picture shown must
            // have that very index.
            EXPECT_EQ(index, correctAnswer());
            shown.insert(index);

            const auto buttons = answers();
            ASSERT_EQ(buttons.size(), 3u);
            std::set<int> named;
            for (std::size_t k = 0; k < 3; ++k) {
                const int n = answerNumber(*buttons[k]);
                named.insert(n);
                EXPECT_EQ(label(*buttons[k]), c.name(static_cast<std::size_t>(n)));
                // k is the button's place from the left. It is gathered apart from the answer
                // number to show that the right name does not stay on one button.
                if (n == correctAnswer()) slots.insert(static_cast<int>(k));
            }
            EXPECT_EQ(named.size(), 3u);
            EXPECT_TRUE(named.contains(correctAnswer()));
            if (index == 2 && named.contains(0)) sawOneCentNextToTheDollar = true;
            EXPECT_EQ(questionLine(), c.line);
        }
        EXPECT_EQ(shown.size(), c.count) << c.game;
        EXPECT_EQ(slots.size(), 3u) << c.game;
        // The pair exists only in the coin game, which is told from the note game by the length of
        // its table.
        if (c.count == kCoinCents.size()) {
            EXPECT_TRUE(sawOneCentNextToTheDollar);
        }
        ask(c.game);
        tw.tap(*rightAnswer());
        tw.stepSeconds(3.1);
    }
}

TEST_F(MoneyTest, AWrongTapCostsItsButtonAndTheRightOneEndsTheQuestionInOrder) {
    for (const char* name :
         {"CoinCoutingGame", "NoteCoutingGame", "CoinRecognitionGame", "NoteRecognitionGame"}) {
        const bool counting = std::string_view(name).ends_with("CoutingGame");
        // Must be set before the question ends, because the "QUESTIONOVER" listener looks up the
        // parent by this name.
        parentName = counting ? "game group" : "rect group";
        // All four games share one scene, so the record of the game before has to go.
        overs.clear();
        const int before = asked();
        ask(name);
        // Drops the sounds made while asking, so that the clips checked below come from the taps.
        clearSounds();
        auto buttons = answers();
        engine::GameObject* wrong = nullptr;
        for (engine::GameObject* b : buttons) {
            // Keeps the last match, the wrong button furthest to the right.
            if (answerNumber(*b) != correctAnswer()) wrong = b;
        }
        tw.tap(*wrong);
        EXPECT_EQ(mascotState(), "No") << name;
        EXPECT_EQ(fxClips().back(), "audio/fx/mini-wrong");
        ASSERT_FALSE(voiceClips().empty());
        EXPECT_TRUE(voiceClips().back().starts_with("audio/negative/negative-"));
        EXPECT_FALSE(tappable(*wrong));
        // The other two still take taps.
        EXPECT_EQ(
            std::count_if(buttons.begin(), buttons.end(), [](auto* b) { return tappable(*b); }), 2);

        tw.tap(*rightAnswer());
        EXPECT_EQ(mascotState(), "Yes");
        EXPECT_EQ(fxClips().back(), "audio/fx/correct");
        // The right tap closes all three buttons, including the wrong one that was never tapped.
        for (engine::GameObject* b : buttons) EXPECT_FALSE(tappable(*b));
        tw.stepSeconds(3.1);
        ASSERT_EQ(overs.size(), 1u) << name;
        EXPECT_TRUE(overs[0].parentStood);
        EXPECT_EQ(overs[0].asked, before + 1);
        // One was counted by ask() and one by the scheduler when it moved on. At "QUESTIONOVER"
        // the count was still before + 1, so the message goes out ahead of the next question.
        EXPECT_EQ(asked(), before + 2);
        // The parent stood when the message was sent and is gone now, so removal comes after it.
        // The scheduler's next question has no category and builds no new group.
        EXPECT_EQ(tw.find(parentName), nullptr);
        EXPECT_TRUE(gameboard().activeSelf());
    }
}

class ShortPictureListTest : public MoneyTest {
  protected:
    void SetUp() override {
        // Has to come before the base SetUp(), which reads it to decide on the first step. Without
        // that step the test can still change the picture list before the components start.
        startAtSetUp = false;
        MoneyTest::SetUp();
    }
};

TEST_F(ShortPictureListTest, IsAContentErrorAtStartAndNoPictureIsReadPastIt) {
    auto& coins = dynamic_cast<MoneyGame&>(game("CoinRecognitionGame"));
    // Without the 25-cent coin; the component has not started yet.
    engine::SpriteList five;
    // i + 1 < 6 copies the pictures 0 to 4 and leaves out the last, 5.
    for (std::size_t i = 0; i + 1 < kCoinCents.size(); ++i) five.add(coins.spriteList.at(i));
    coins.spriteList = five;
    // The components start in this step, and the game compares its pictures with its values then.
    tw.step();
    EXPECT_TRUE(tw.log().contains("CoinRecognitionGame: content error: 5 pictures for 6 values"));
    int missing = 0;
    for (int q = 0; q < 200; ++q) {
        ask("CoinRecognitionGame");
        // The answer is still drawn from six values, so 5 can come up although the list ends at 4.
        // Such a question shows neither a picture nor buttons, while the others are built as
        // usual.
        if (correctAnswer() == 5) {
            ++missing;
            EXPECT_TRUE(pictures("rect group", "coin").empty());
            EXPECT_TRUE(answers().empty());
        } else {
            EXPECT_EQ(answers().size(), 3u);
        }
    }
    // Guards the loop: if 5 had never been drawn, the checks for the missing picture would not
    // have run.
    EXPECT_GT(missing, 0);
    EXPECT_TRUE(tw.log().contains("CoinRecognitionGame: no picture 5 in a list of 5"));
}

}  // namespace
}  // namespace games::clock_money
