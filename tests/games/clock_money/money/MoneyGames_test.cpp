// The four money games on the game scene: what a question shows, and the shared answer steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "games/clock_money/money/MoneyCountingGame.h"
#include "games/clock_money/money/MoneyRecognitionGame.h"
#include "games/clock_money/money/MoneyTables.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/clock_money/ClockMoneyFixture.h"

namespace games::clock_money {
namespace {

// What each picture is worth and what its name reads, by the picture drawn.
struct Piece {
    // Compared as text with the name of the sprite on the scene object.
    const char* picture;
    // Cents for coins and whole dollars for notes, so 100 is the dollar coin in one table and the
    // largest note in the other.
    int value;
    const char* name;
};
// Sorted by value, not by the game's picture index. The tests look pieces up by picture, so the
// order here carries no meaning.
constexpr Piece kCoins[] = {
    {"money/coin-1c", 1, "1 Cent"},     {"money/coin-5c", 5, "5 Cents"},
    {"money/coin-10c", 10, "10 Cents"}, {"money/coin-25c", 25, "25 Cents"},
    {"money/coin-50c", 50, "50 Cents"}, {"money/coin-1-dollar", 100, "1 Dollar"},
};
constexpr Piece kNotes[] = {
    {"money/note-1", 1, "1 Dollar"},        {"money/note-2", 2, "2 Dollars"},
    {"money/note-5", 5, "5 Dollars"},       {"money/note-10", 10, "10 Dollars"},
    {"money/note-20", 20, "20 Dollars"},    {"money/note-50", 50, "50 Dollars"},
    {"money/note-100", 100, "100 Dollars"},
};

// The result points into one of the constant tables, so equal pointers mean the same piece and a
// set of them counts different pieces. An unknown picture records a failure without stopping the
// test and gives null, which is why callers assert on the result before using it.
const Piece* pieceDrawn(std::span<const Piece> pieces, const engine::GameObject& picture) {
    const std::string name = picture.getComponent<engine::SpriteRenderer>()->sprite()->name();
    for (const Piece& p : pieces) {
        if (name == p.picture) return &p;
    }
    ADD_FAILURE() << "a picture of no known piece: " << name;
    return nullptr;
}

class MoneyTest : public ClockMoneyTest {
  protected:
    // Keeps the order of the children, so entry i can be checked against the name "coin i+1". Note
    // pictures carry the "coin" prefix as well, so one helper serves both kinds.
    std::vector<engine::GameObject*> pictures(const char* parent, const char* prefix) {
        std::vector<engine::GameObject*> out;
        const engine::Transform& group = tw.find(parent)->transform();
        for (std::size_t i = 0; i < group.childCount(); ++i) {
            engine::GameObject& child = group.child(i)->gameObject();
            if (child.name().starts_with(prefix)) out.push_back(&child);
        }
        return out;
    }
};

TEST_F(MoneyTest, CountingShowsFourDifferentPiecesAndTheRightButtonReadsTheirTotal) {
    // The four places run clockwise from the top left. Each game brings its own label function,
    // since coins count in cents and notes in dollars.
    const struct {
        const char* game;
        std::span<const Piece> pieces;
        std::string (*label)(int);
        engine::Vec3 at[4];
        float buttonY;
    } cases[] = {
        {"CoinCoutingGame",
         kCoins,
         coinAmountLabel,
         {{3.5f, 5, 0}, {6.5f, 5, 0}, {6.5f, 3.2f, 0}, {3.5f, 3.2f, 0}},
         2.118f},
        {"NoteCoutingGame",
         kNotes,
         noteAmountLabel,
         {{3.2f, 5, 0}, {7, 5, 0}, {7, 3.4f, 0}, {3.2f, 3.4f, 0}},
         2.3f},
    };
    for (const auto& c : cases) {
        std::set<const Piece*> shown;
        std::set<int> slots;
        for (int q = 0; q < 300; ++q) {
            ask(c.game);
            const auto coins = pictures("game group", "coin ");
            ASSERT_EQ(coins.size(), 4u) << c.game;
            std::set<const Piece*> drawn;
            int total = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(coins[i]->name(), "coin " + std::to_string(i + 1));
                EXPECT_EQ(coins[i]->transform().position(), c.at[i]);
                const Piece* piece = pieceDrawn(c.pieces, *coins[i]);
                ASSERT_NE(piece, nullptr);
                drawn.insert(piece);
                // The total is summed from the pictures drawn: 1, 5, 10 and 25 cents make 41, so
                // the right button has to read "41 Cents".
                total += piece->value;
                // The 10, 50 and 25 cent and the one-unit coin are drawn large and shown at half.
                const bool large = piece->value == 10 || piece->value == 25 || piece->value == 50 ||
                                   piece->value == 100;
                // Seven pieces mean the note table, whose pictures all take 0.6. That test comes
                // first because the values 10, 50 and 100 occur among the notes too and would
                // otherwise count as large coins.
                const float scale = c.pieces.size() == 7 ? 0.6f : large ? 0.5f : 1.0f;
                EXPECT_FLOAT_EQ(coins[i]->transform().localScale().x, scale) << piece->picture;
            }
            EXPECT_EQ(drawn.size(), 4u);
            shown.insert(drawn.begin(), drawn.end());

            const auto buttons = answers();
            ASSERT_EQ(buttons.size(), 3u);
            for (std::size_t k = 0; k < 3; ++k) {
                EXPECT_FLOAT_EQ(buttons[k]->transform().position().y, c.buttonY);
            }
            ASSERT_NE(rightAnswer(), nullptr);
            // The expected text comes from the game's own label function, so this ties the button
            // to the total; the wording itself is checked in the table tests.
            EXPECT_EQ(label(*rightAnswer()), c.label(total));
            slots.insert(correctAnswer());
            EXPECT_EQ(questionLine(), "How much money is there?");
        }
        // Over all the questions every piece of the table has to have been drawn, and the right
        // answer to have stood on each of the three buttons.
        EXPECT_EQ(shown.size(), c.pieces.size()) << c.game;
        EXPECT_EQ(slots.size(), 3u) << c.game;
        // Plays one question to its end so that the next game in the table does not start over an
        // open one.
        ask(c.game);
        tw.tap(*rightAnswer());
        tw.stepSeconds(3.1);
    }
}

TEST_F(MoneyTest, TheTotalIsTheSmallestTheMiddleOrTheLargestAmountEquallyOften) {
    // Amounts read back from the labels: cents, or whole units for notes.
    const auto cents = [](const std::string& text) {
        // "47 Cents" gives 47, "1 Dollar" gives 100 and "1.05 Dollars" gives 100 + 5. The cents
        // case has to come first, because a text without a point is otherwise read as whole
        // dollars.
        const std::size_t point = text.find('.');
        if (text.ends_with(" Cents")) return std::stoi(text);
        if (point == std::string::npos) return 100 * std::stoi(text);
        return 100 * std::stoi(text) + std::stoi(text.substr(point + 1, 2));
    };
    const auto units = [](const std::string& text) { return std::stoi(text); };
    const struct {
        const char* game;
        int (*amount)(const std::string&);
        int least;
        int most;
    } cases[] = {
        {"CoinCoutingGame", +cents, 10, 185},
        {"NoteCoutingGame", +units, 10, 180},
    };
    for (const auto& c : cases) {
        // With an even draw each share has a standard deviation of about 0.009 over 3000
        // questions. The tolerance of 0.04 is more than four times that and allows 880 to 1120
        // hits per rank.
        const int questions = 3000;
        int rank[3] = {};
        for (int q = 0; q < questions; ++q) {
            ask(c.game);
            const auto buttons = answers();
            ASSERT_EQ(buttons.size(), 3u);
            const int total = c.amount(label(*rightAnswer()));
            std::set<int> amounts;
            // Counts the amounts below the total: 0 makes it the smallest, 1 the middle and 2 the
            // largest. The total never counts itself, so the number stays a valid index into rank.
            int smaller = 0;
            for (engine::GameObject* b : buttons) {
                const int a = c.amount(label(*b));
                amounts.insert(a);
                EXPECT_GE(a, c.least) << label(*b);
                EXPECT_LE(a, c.most) << label(*b);
                if (a < total) ++smaller;
            }
            // Equal amounts would make the rank ambiguous, so the test stops here before counting
            // it.
            ASSERT_EQ(amounts.size(), 3u) << c.game << " " << label(*buttons[0]) << ", "
                                          << label(*buttons[1]) << ", " << label(*buttons[2]);
            ++rank[smaller];
            tw.step();
        }
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(rank[r] / static_cast<double>(questions), 1.0 / 3, 0.04)
                << c.game << ": the total with " << r << " smaller amounts";
        }
        // The last question is still open and its group is removed directly, without playing an
        // answer, before the next game is asked.
        tw.world().destroy(*tw.find("game group"));
        tw.step();
    }
}

TEST_F(MoneyTest, RecognitionNamesThreeDifferentPiecesAndOnlyThePictureShownIsRight) {
    const struct {
        const char* game;
        const char* line;
        std::span<const Piece> pieces;
    } cases[] = {
        {"CoinRecognitionGame", "What coin is it?", kCoins},
        {"NoteRecognitionGame", "What note is this?", kNotes},
    };
    for (const auto& c : cases) {
        std::set<const Piece*> shown;
        std::set<int> slots;
        // The dollar coin and the one cent coin both read "1", and this records that the two may
        // be offered together.
        bool sawOneCentNextToTheDollar = false;
        for (int q = 0; q < 300; ++q) {
            ask(c.game);
            const auto coin = pictures("rect group", "coin");
            ASSERT_EQ(coin.size(), 1u);
            EXPECT_EQ(coin[0]->transform().position(), (engine::Vec3{5.12f, 4, 0}));
            const Piece* piece = pieceDrawn(c.pieces, *coin[0]);
            ASSERT_NE(piece, nullptr);
            shown.insert(piece);

            const auto buttons = answers();
            ASSERT_EQ(buttons.size(), 3u);
            std::set<std::string> names;
            for (std::size_t k = 0; k < 3; ++k) {
                names.insert(label(*buttons[k]));
                // Buttons are matched by their number, not by position, and the position k is what
                // goes into slots, to show that the right one moves around the row.
                if (answerNumber(*buttons[k]) == correctAnswer()) {
                    slots.insert(static_cast<int>(k));
                    // The one button that takes the right tap names the piece drawn.
                    EXPECT_EQ(label(*buttons[k]), piece->name);
                }
            }
            EXPECT_EQ(names.size(), 3u);
            // Exactly one button may carry the right number; with two, a tap on a wrongly named
            // one would be accepted.
            EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(),
                                    [&](auto* b) { return answerNumber(*b) == correctAnswer(); }),
                      1);
            if (piece->value == 100 && names.contains("1 Cent")) sawOneCentNextToTheDollar = true;
            EXPECT_EQ(questionLine(), c.line);
        }
        EXPECT_EQ(shown.size(), c.pieces.size()) << c.game;
        EXPECT_EQ(slots.size(), 3u) << c.game;
        // Holds for the coin table only: no note is named "1 Cent", so the flag stays false for
        // the notes.
        if (c.pieces.size() == std::size(kCoins)) {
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
        // The counting games put their pictures under "game group", the recognition games under
        // "rect group".
        parentName = counting ? "game group" : "rect group";
        // Cleared so that overs[0] belongs to this round and not to the game before.
        overs.clear();
        // The count runs on across the four games, so it is checked relative to its start: a round
        // entered at 2 expects 3 in the record and 4 after the closing.
        const int before = asked();
        ask(name);
        // Drops what was played while asking, so the last clips checked below come from the taps.
        clearSounds();
        auto buttons = answers();
        engine::GameObject* wrong = nullptr;
        for (engine::GameObject* b : buttons) {
            if (answerNumber(*b) != correctAnswer()) wrong = b;
        }
        tw.tap(*wrong);
        EXPECT_EQ(mascotState(), "No") << name;
        EXPECT_EQ(fxClips().back(), "audio/fx/mini-wrong");
        // back() on an empty vector is undefined, so the test has to stop here if no voice was
        // played.
        ASSERT_FALSE(voiceClips().empty());
        EXPECT_TRUE(voiceClips().back().starts_with("audio/negative/negative-"));
        EXPECT_FALSE(tappable(*wrong));
        // The other two still take taps.
        EXPECT_EQ(
            std::count_if(buttons.begin(), buttons.end(), [](auto* b) { return tappable(*b); }), 2);

        // The wrong button is spent but the question is still open, so the right tap must still be
        // taken.
        tw.tap(*rightAnswer());
        EXPECT_EQ(mascotState(), "Yes");
        EXPECT_EQ(fxClips().back(), "audio/fx/correct");
        for (engine::GameObject* b : buttons) EXPECT_FALSE(tappable(*b));
        tw.stepSeconds(3.1);
        ASSERT_EQ(overs.size(), 1u) << name;
        EXPECT_TRUE(overs[0].parentStood);
        EXPECT_EQ(overs[0].asked, before + 1);
        EXPECT_EQ(asked(), before + 2);
        EXPECT_EQ(tw.find(parentName), nullptr);
        EXPECT_TRUE(gameboard().activeSelf());
    }
}

}  // namespace
}  // namespace games::clock_money
