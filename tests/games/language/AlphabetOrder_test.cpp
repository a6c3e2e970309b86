// The alphabetical-order game: cards in their column, swaps past a neighbour, the order test on
// release and the success sequence, played through the pointer as a child plays it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/language/alphabet/AlphabetOrder.h"
#include "games/language/alphabet/DragAlphabet.h"
#include "platform/input/PointerInput.h"
#include "platform/render/TextLabel.h"
#include "tests/games/language/WordGamesFixture.h"

using namespace languagetest;
using games::alphabet::kColumnX;
using games::alphabet::kSlotY;

namespace {

class AlphabetOrderTest : public WordGamesFixture {
  protected:
    games::AlphabetOrder& alphabet() { return wordGame<games::AlphabetOrder>("AlphabetOrder"); }

    // Sets up questions until list `number` is shown.
    void showList(int number) {
        for (int tries = 0; tries < 500; ++tries) {
            alphabet().SetupQuestion();
            if (alphabet().ranWordlist == number) break;
        }
        ASSERT_EQ(alphabet().ranWordlist, number);
        tw.step();
    }
    std::string wordIn(int slot) {
        return alphabet().card(slot)->getComponentInChildren<engine::TextLabel>()->text();
    }
    std::vector<std::string> visibleWords() {
        std::vector<std::string> out;
        for (int s = 1; s <= 5; ++s) out.push_back(wordIn(s));
        return out;
    }
    engine::Vec2 cardAt(int slot) {
        const engine::Vec3 p = alphabet().card(slot)->transform().position();
        return {p.x, p.y};
    }
    // Drags the card in `from` a little beyond the height of slot `to`, as a finger would,
    // and lets go.
    void dragCard(int from, int to) {
        const float overshoot = to < from ? 0.3f : -0.3f;
        tw.drag(cardAt(from), {kColumnX, kSlotY[static_cast<std::size_t>(to)] + overshoot}, 20);
    }
    // The same, then waits for the cards to settle.
    void moveCard(int from, int to) {
        dragCard(from, to);
        tw.stepSeconds(1.1);
    }
    int cardCount() {
        int n = 0;
        for (int s = 0; s < 7; ++s) n += alphabet().card(s) ? 1 : 0;
        return n;
    }
};

TEST_F(AlphabetOrderTest, SetUpStacksSevenCardsInTheirSlots) {
    showList(1);
    EXPECT_EQ(questionLine(), "Arrange in alphabetical order");
    EXPECT_EQ(promptSlots().front(), "audio/questions/arrange-alphabetical");
    EXPECT_FALSE(gameboard().activeSelf());
    const std::vector<std::string> words{"fast",  "slow",     "pull", "easy",
                                         "apple", "increase", "left"};
    for (int s = 0; s < 7; ++s) {
        const auto* handle = alphabet().cardHandle(s);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(wordIn(s), words[static_cast<std::size_t>(s)]);
        EXPECT_EQ(handle->rectId, s);
        EXPECT_EQ(handle->sortNum, words[static_cast<std::size_t>(s)][0] - 'a');
        EXPECT_FLOAT_EQ(cardAt(s).x, kColumnX);
        EXPECT_FLOAT_EQ(cardAt(s).y, kSlotY[static_cast<std::size_t>(s)]);
        EXPECT_EQ(alphabet().card(s)->transform().parent()->gameObject().name(), "rectGroup");
    }
}

TEST_F(AlphabetOrderTest, ACardSwapsOnlyOnceItIsBeyondItsNeighbour) {
    showList(1);
    auto& g = alphabet();
    engine::GameObject* pull = g.card(2);
    engine::GameObject* slow = g.card(1);
    // Held level with the card above: no swap.
    tw.pressWorld(cardAt(2));
    tw.moveWorld({kColumnX, kSlotY[1]});
    EXPECT_EQ(g.card(2), pull);
    EXPECT_EQ(pull->getComponent<games::DragAlphabet>()->rectId, 2);
    // Any higher: the two change slots and "slow" glides down into slot 2.
    tw.moveWorld({kColumnX, kSlotY[1] + 0.01f});
    EXPECT_EQ(g.card(1), pull);
    EXPECT_EQ(g.card(2), slow);
    EXPECT_EQ(pull->getComponent<games::DragAlphabet>()->rectId, 1);
    EXPECT_EQ(slow->getComponent<games::DragAlphabet>()->rectId, 2);
    tw.stepSeconds(1.1);
    EXPECT_FLOAT_EQ(slow->transform().position().y, kSlotY[2]);
    // The held card follows the finger in its column only.
    tw.moveWorld({1.0f, 5.9f});
    EXPECT_FLOAT_EQ(pull->transform().position().x, kColumnX);
    tw.releaseWorld({1.0f, 5.9f});
    tw.stepSeconds(1.1);
    EXPECT_FLOAT_EQ(pull->transform().position().y, kSlotY[1]);
}

TEST_F(AlphabetOrderTest, AGlidingCardTakenUpFollowsTheFinger) {
    showList(1);
    auto& g = alphabet();
    engine::GameObject* slow = g.card(1);
    // "pull" passes "slow", which starts gliding down to slot 2; the finger lets go.
    tw.drag(cardAt(2), {kColumnX, kSlotY[1] + 0.3f}, 4);
    ASSERT_EQ(g.card(2), slow);
    // Taken up again mid-glide, it stays under the finger instead of gliding on.
    tw.step(6);
    const engine::Vec2 at = cardAt(2);
    ASSERT_GT(at.y, kSlotY[2] + 0.2f);
    tw.pressWorld(at);
    ASSERT_EQ(engine::PointerInput::get().pressedObject(), slow);
    for (int i = 0; i < 30; ++i) tw.moveWorld(at);
    EXPECT_NEAR(slow->transform().position().y, at.y, 1e-4);
    tw.releaseWorld(at);
}

TEST_F(AlphabetOrderTest, AFastPullPassesOneCardPerFrame) {
    showList(1);
    auto& g = alphabet();
    engine::GameObject* increase = g.card(5);
    // One frame's move from the bottom row to the top row passes one card only...
    const engine::Vec2 top{kColumnX, kSlotY[1] + 0.3f};
    tw.pressWorld(cardAt(5));
    tw.moveWorld(top);
    EXPECT_EQ(g.card(4), increase);
    // ...and holding it there passes the others, one each frame.
    tw.moveWorld(top);
    tw.moveWorld(top);
    EXPECT_EQ(g.card(2), increase);
    tw.moveWorld(top);
    EXPECT_EQ(g.card(1), increase);
    tw.releaseWorld(top);
    tw.stepSeconds(1.1);
    EXPECT_EQ(visibleWords(),
              (std::vector<std::string>{"increase", "slow", "pull", "easy", "apple"}));
}

TEST_F(AlphabetOrderTest, TheOuterSlotsHaveNoNeighbourBeyondThem) {
    showList(1);
    auto& g = alphabet();
    engine::GameObject* top = g.card(0);
    engine::GameObject* bottom = g.card(6);
    top->transform().setPosition({kColumnX, 50, 0});
    g.dragRect(0);
    bottom->transform().setPosition({kColumnX, -50, 0});
    g.dragRect(6);
    EXPECT_EQ(g.card(0), top);
    EXPECT_EQ(g.card(6), bottom);
}

TEST_F(AlphabetOrderTest, EveryListStaysSolvableHoweverFarACardIsPulled) {
    // Beyond every edge of the window, as a mouse can drag: above, below, left and right.
    const engine::Vec2 beyond[] = {{kColumnX, 40},  {kColumnX, -40}, {-30, kSlotY[3]},
                                   {40, kSlotY[3]}, {-30, -40},      {40, 40}};
    for (int list = games::kFirstWordList; list <= games::kLastWordList; ++list) {
        SCOPED_TRACE("list " + std::to_string(list));
        showList(list);
        const games::WordList& words = *games::alphabetWordLists(list);
        std::multiset<std::string> shown(words.begin() + 1, words.begin() + 6);
        for (int s = 1; s <= 5; ++s) {
            for (engine::Vec2 to : beyond) {
                tw.drag(cardAt(s), to, 12);
                ASSERT_EQ(wordIn(0), words[0]) << "a parked card entered the rows";
                ASSERT_EQ(wordIn(6), words[6]) << "a parked card entered the rows";
                const auto now = visibleWords();
                ASSERT_EQ(std::multiset<std::string>(now.begin(), now.end()), shown);
                if (alphabet().solved()) {
                    // Sorted by chance on the way: ask the list again and go on pulling.
                    tw.stepSeconds(9);
                    showList(list);
                    continue;
                }
                tw.stepSeconds(1.1);
                EXPECT_FLOAT_EQ(cardAt(0).y, kSlotY[0]);
                EXPECT_FLOAT_EQ(cardAt(6).y, kSlotY[6]);
                for (int r = 1; r <= 5; ++r)
                    EXPECT_FLOAT_EQ(cardAt(r).y, kSlotY[static_cast<std::size_t>(r)]);
            }
        }
        // And the five still sort, as a child sorts them.
        for (int moves = 0; !alphabet().solved() && moves < 10; ++moves) {
            std::array<int, 7> keys{};
            for (int s = 0; s < 7; ++s)
                keys[static_cast<std::size_t>(s)] = alphabet().cardHandle(s)->sortNum;
            const auto next = games::alphabet::nextMoveTowardsOrder(keys);
            ASSERT_TRUE(next.has_value());
            moveCard(next->from, next->to);
        }
        EXPECT_TRUE(alphabet().solved());
        tw.stepSeconds(9);
    }
}

TEST_F(AlphabetOrderTest, AReleaseOutOfOrderChangesNothingElse) {
    showList(1);
    tw.tap(*alphabet().card(3));
    tw.stepSeconds(10);
    EXPECT_EQ(mascotState(), "Idle");
    EXPECT_EQ(cardCount(), 7);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_TRUE(tw.log().contains("18 15 4 0 8"));
}

TEST_F(AlphabetOrderTest, TheSuccessSequenceRunsOnceOnItsTimeline) {
    showList(1);
    moveCard(4, 1);  // apple slow pull easy increase
    moveCard(4, 2);  // apple easy slow pull increase
    moveCard(5, 3);  // apple easy increase slow pull
    auto& g = alphabet();
    EXPECT_FALSE(g.solved());
    clearSounds();
    // The last move: "pull" up past "slow", and the release completes the order at once.
    dragCard(5, 4);
    ASSERT_TRUE(g.solved());
    EXPECT_EQ(visibleWords(),
              (std::vector<std::string>{"apple", "easy", "increase", "pull", "slow"}));
    EXPECT_EQ(mascotState(), "Yes");
    for (int s = 0; s < 7; ++s) {
        EXPECT_FALSE(g.card(s)->getComponent<engine::BoxCollider2D>()->enabled()) << s;
    }
    // The parked card cannot start it again, nor can a second release.
    tw.tap(*g.card(6));
    g.dropRect(6);
    g.dropRect(3);

    // Half a second off the beats: one card bursts each second from the top, the parked two stay.
    tw.stepSeconds(0.5);
    std::vector<int> countsEachSecond;
    for (int t = 1; t <= 5; ++t) {
        tw.stepSeconds(1.0);
        countsEachSecond.push_back(cardCount());
    }
    EXPECT_EQ(countsEachSecond, (std::vector<int>{6, 5, 4, 3, 2}));
    EXPECT_EQ(g.card(0)->getComponentInChildren<engine::TextLabel>()->text(), "fast");
    const auto fx = fxClips();
    EXPECT_EQ(std::count(fx.begin(), fx.end(), "audio/fx/correct"), 6);

    tw.stepSeconds(2.4);  // 7.9 s after the release
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(nextQuestions(), 1);
    tw.stepSeconds(0.2);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    EXPECT_EQ(nextQuestions(), 2);
    EXPECT_TRUE(gameboard().activeSelf());
    EXPECT_EQ(tw.find("rectGroup"), nullptr);
    tw.stepSeconds(10);
    EXPECT_EQ(nextQuestions(), 2);
}

TEST_F(AlphabetOrderTest, ANewRequestDuringTheBurstsReplacesTheSolvedQuestion) {
    showList(1);
    moveCard(4, 1);
    moveCard(4, 2);
    moveCard(5, 3);
    dragCard(5, 4);
    ASSERT_TRUE(alphabet().solved());
    tw.stepSeconds(2.5);
    alphabet().SetupQuestion();
    tw.step();
    EXPECT_FALSE(alphabet().solved());
    EXPECT_EQ(cardCount(), 7);
    EXPECT_EQ(engine::world().findObjectsOfType<games::DragAlphabet>().size(), 7u);
    tw.stepSeconds(10);
    EXPECT_EQ(cardCount(), 7) << "the old bursts went on";
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(nextQuestions(), 1);
}

TEST_F(AlphabetOrderTest, EveryListComesUpOverManyQuestions) {
    std::set<int> lists;
    for (int q = 0; q < 300; ++q) {
        alphabet().SetupQuestion();
        lists.insert(alphabet().ranWordlist);
    }
    EXPECT_EQ(lists.size(), 12u);
    EXPECT_EQ(*lists.begin(), 1);
    EXPECT_EQ(*lists.rbegin(), 12);
}

}  // namespace
