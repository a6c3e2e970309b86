// The alphabetical-order word lists and the card column's rules.
#include "games/language/alphabet/AlphabetWordLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "games/language/WordGamesContent.h"
#include "games/language/alphabet/CardColumn.h"
#include "tests/games/language/RealFont.h"

using namespace games;
using namespace games::alphabet;

namespace {

std::array<int, kCardSlots> sortNums(const WordList& words) {
    std::array<int, kCardSlots> out{};
    for (std::size_t i = 0; i < words.size(); ++i) out[i] = sortNumFor(words[i]);
    return out;
}

TEST(AlphabetWordListsTest, TwelveListsOfSolvableQuestions) {
    EXPECT_EQ(alphabetWordLists(0), nullptr);
    EXPECT_EQ(alphabetWordLists(13), nullptr);
    for (int n = kFirstWordList; n <= kLastWordList; ++n) {
        const WordList* list = alphabetWordLists(n);
        ASSERT_NE(list, nullptr) << n;
        SCOPED_TRACE("list " + std::to_string(n));
        std::set<char> initials;
        for (std::size_t k = 0; k < list->size(); ++k) {
            const std::string_view w = (*list)[k];
            ASSERT_FALSE(w.empty());
            for (char c : w) EXPECT_TRUE(c >= 'a' && c <= 'z') << w;
            if (k >= kFirstVisibleSlot && k <= kLastVisibleSlot) initials.insert(w.front());
        }
        EXPECT_EQ(initials.size(), 5u) << "the visible words share an initial";
        EXPECT_FALSE(visibleInOrder(sortNums(*list))) << "starts in order";
    }
}

TEST(AlphabetWordListsTest, EveryWordFitsOnItsCard) {
    ASSERT_TRUE(languagetest::realFontLoaded());
    for (int n = kFirstWordList; n <= kLastWordList; ++n) {
        for (std::string_view w : *alphabetWordLists(n)) {
            // World labels: an em of a tenth of the font size; a margin on either side.
            EXPECT_LE(languagetest::fontWidth(w, kCardFontSize * 0.1f), kCardWidth * 0.8f) << w;
        }
    }
}

TEST(AlphabetWordListsTest, ListOneStandsAsWritten) {
    const WordList expected{"fast", "slow", "pull", "easy", "apple", "increase", "left"};
    EXPECT_EQ(*alphabetWordLists(1), expected);
}

TEST(CardColumnTest, SortKeyIsTheInitialInAnyCase) {
    struct Case {
        std::string_view word;
        int key;
    };
    for (Case c : {Case{"apple", 0},
                   {"Apple", 0},
                   {"zebra", 25},
                   {"Zoo", 25},
                   {"monkey", 12},
                   {"", 0},
                   {"7up", 0},
                   {"\xc3\xa9t\xc3\xa9", 0}}) {
        EXPECT_EQ(sortNumFor(c.word), c.key) << c.word;
    }
}

TEST(CardColumnTest, OnlyStrictlyRisingInitialsAreInOrder) {
    // List 1 sorted: apple, easy, increase, pull, slow; the parked slots do not count.
    EXPECT_TRUE(visibleInOrder({25, 0, 4, 8, 15, 18, 0}));
    for (std::size_t swap = 1; swap < 5; ++swap) {
        std::array<int, kCardSlots> keys{25, 0, 4, 8, 15, 18, 0};
        std::swap(keys[swap], keys[swap + 1]);
        EXPECT_FALSE(visibleInOrder(keys)) << "slots " << swap << " and " << swap + 1;
    }
    EXPECT_FALSE(visibleInOrder({0, 0, 4, 4, 15, 18, 0}));  // a shared initial never passes
}

TEST(CardColumnTest, ADraggedCardSwapsOnlyOnceItIsBeyondItsNeighbour) {
    std::array<float, kCardSlots> y = kSlotY;
    struct Case {
        int slot;
        float draggedY;
        std::optional<int> neighbour;
    };
    const Case cases[] = {
        {3, kSlotY[2], std::nullopt},  // level with the card above: no swap
        {3, kSlotY[2] + 0.001f, 2},    // beyond it
        {3, kSlotY[4], std::nullopt},  // level with the card below
        {3, kSlotY[4] - 0.001f, 4},    // beyond it
        {3, 4.0f, std::nullopt},       // between the two
        // The parked cards never swap: not when a row is pulled past them, nor when one of
        // them is pulled past a row.
        {1, kSlotY[0] + 5, std::nullopt},
        {5, kSlotY[6] - 5, std::nullopt},
        {0, kSlotY[1] - 0.5f, std::nullopt},
        {6, kSlotY[5] + 0.5f, std::nullopt},
        {1, kSlotY[2] - 0.5f, 2},
        {5, kSlotY[4] + 0.5f, 4},
        {-1, 0.0f, std::nullopt},
        {7, 0.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        y = kSlotY;
        if (c.slot >= 0 && c.slot < 7) y[static_cast<std::size_t>(c.slot)] = c.draggedY;
        EXPECT_EQ(passedNeighbour(y, c.slot), c.neighbour)
            << "slot " << c.slot << " at " << c.draggedY;
    }
}

TEST(CardColumnTest, AChildsMovesSortEveryListInTheFewestMoves) {
    for (int n = kFirstWordList; n <= kLastWordList; ++n) {
        std::array<int, kCardSlots> keys = sortNums(*alphabetWordLists(n));
        // The fewest moves: the cards outside a longest rising run.
        int longest = 0;
        std::array<int, 5> run{};
        for (int i = 0; i < 5; ++i) {
            run[static_cast<std::size_t>(i)] = 1;
            for (int j = 0; j < i; ++j) {
                if (keys[static_cast<std::size_t>(j + 1)] < keys[static_cast<std::size_t>(i + 1)]) {
                    run[static_cast<std::size_t>(i)] = std::max(
                        run[static_cast<std::size_t>(i)], run[static_cast<std::size_t>(j)] + 1);
                }
            }
            longest = std::max(longest, run[static_cast<std::size_t>(i)]);
        }
        int moves = 0;
        while (auto move = nextMoveTowardsOrder(keys)) {
            ASSERT_LT(++moves, 10) << "list " << n << " never sorts";
            ASSERT_GE(move->from, 1);
            ASSERT_LE(move->to, 5);
            // The card slides to its place, the ones between close up.
            const int moved = keys[static_cast<std::size_t>(move->from)];
            const int step = move->to > move->from ? 1 : -1;
            for (int s = move->from; s != move->to; s += step) {
                keys[static_cast<std::size_t>(s)] = keys[static_cast<std::size_t>(s + step)];
            }
            keys[static_cast<std::size_t>(move->to)] = moved;
        }
        EXPECT_TRUE(visibleInOrder(keys)) << "list " << n;
        EXPECT_EQ(moves, 5 - longest) << "list " << n;
    }
}

}  // namespace
