// The spelling game's tables and its drop test on their own.
#include "games/language/spelling/SpellingLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace games {
namespace {

using Kind = DropVerdict::Kind;

TEST(SpellingLayout, WordListAndPlaces) {
    const auto words = spellingWords();
    ASSERT_EQ(words.size(), 57u);
    EXPECT_EQ(words[0], "apple");
    EXPECT_EQ(words[1], "ball");
    // A set drops duplicates, so equal sizes mean that no word is listed twice.
    EXPECT_EQ(std::set<std::string_view>(words.begin(), words.end()).size(), words.size());
    for (auto w : words) {
        EXPECT_GE(w.size(), 3u) << w;
        EXPECT_LE(w.size(), 6u) << w;
    }
    // Every home lies out of reach of every slot: a tile sent home is never on a slot.
    for (std::size_t t = 0; t < kMaxWordLetters; ++t) {
        // The drop radius is 1.0, so 1.2 leaves a margin. The home of tile 0 at (3.9, 3.44) is
        // nearest to slot 1 at (4.3, 2.2): 0.4 across and 1.24 up, about 1.30 away.
        for (std::size_t s = 0; s < kMaxWordLetters; ++s) {
            EXPECT_GE((tileHome(t).xy() - slotPosition(s).xy()).length(), 1.2f);
        }
    }
    EXPECT_EQ(tileHome(0), (engine::Vec3{3.9f, 3.44f, -1}));
    // Slots start at x = 3.0 and lie 1.3 apart, so index 6 gives 3.0 + 6 * 1.3 = 10.8. It is the
    // last index with a place; the next one throws.
    EXPECT_EQ(slotPosition(6), (engine::Vec3{10.8f, 2.2f, 0}));
    EXPECT_THROW(slotPosition(7), std::out_of_range);
}

TEST(SpellingLayout, WordsTheSlotsHoldAndLetterPictures) {
    EXPECT_FALSE(fitsTheSlots(""));
    EXPECT_TRUE(fitsTheSlots("a"));
    EXPECT_TRUE(fitsTheSlots("rocket"));
    // Seven letters would put the last slot off the screen.
    EXPECT_FALSE(fitsTheSlots("giraffe"));
    EXPECT_FALSE(fitsTheSlots("elephant"));
    EXPECT_FALSE(fitsTheSlots("Cat")) << "no picture for a capital";
    // Six characters would fit by length, so it is the hyphen that rules this one out.
    EXPECT_FALSE(fitsTheSlots("ice-cr"));

    EXPECT_EQ(letterIndex("a"), 0);
    EXPECT_EQ(letterIndex("m"), 12);
    EXPECT_EQ(letterIndex("z"), 25);
    // Anything but a single lowercase letter falls back to 0, which is also the index of "a", so
    // the result alone cannot tell bad input from a real "a". "{" is the character right after "z"
    // in ASCII and checks the upper bound.
    for (const char* other : {"A", "", "ab", "1", "{"}) EXPECT_EQ(letterIndex(other), 0) << other;
}

TEST(SpellingLayout, DropRadiusAndTheLowerSlotDecides) {
    using Free = std::array<bool, kMaxWordLetters>;
    constexpr Free allFree{true, true, true, true, true, true, true};
    struct Case {
        const char* what;
        std::string_view word;
        std::size_t tile;
        engine::Vec2 at;
        Free free;
        Kind kind;
        int slot;
    };
    // Slots 0, 1 and 2 have their centres at x = 3.0, 4.3 and 5.6. A tile at 3.65 is 0.65 from
    // both slot 0 and slot 1, so both are in reach and the lower index is judged alone. At 6.9 the
    // nearest slot of "cat" is 1.3 away, hence no drop.
    const Case cases[] = {
        {"exactly 1.0 away is not a drop", "cat", 0, {2.0f, 2.2f}, allFree, Kind::None, -1},
        {"0.99 away is a drop", "cat", 0, {2.01f, 2.2f}, allFree, Kind::Right, 0},
        {"below the same", "cat", 0, {3.0f, 1.21f}, allFree, Kind::Right, 0},
        {"another letter is wrong", "cat", 1, {3.0f, 2.2f}, allFree, Kind::Wrong, 0},
        {"between slots 0 and 1 the lower decides, even when 1 would fit",
         "cat",
         1,
         {3.65f, 2.2f},
         allFree,
         Kind::Wrong,
         0},
        {"between slots 1 and 2: slot 1 is right",
         "cat",
         1,
         {4.95f, 2.2f},
         allFree,
         Kind::Right,
         1},
        {"a taken slot of the tile's own letter is wrong",
         "cat",
         2,
         {5.6f, 2.2f},
         Free{true, true, false},
         Kind::Wrong,
         2},
        {"repeated letters fit each other's slot",
         "apple",
         1,
         {5.6f, 2.2f},
         allFree,
         Kind::Right,
         2},
        {"and the other free one when one is taken",
         "apple",
         2,
         {4.3f, 2.2f},
         Free{true, true, false, true, true},
         Kind::Right,
         1},
        {"slots past the word's end do not count", "cat", 0, {6.9f, 2.2f}, allFree, Kind::None, -1},
        {"far from the row", "cat", 0, {5.0f, 5.0f}, allFree, Kind::None, -1},
    };
    for (const Case& c : cases) {
        // The span is cut to the word's length, which is how judgeDrop learns where the row ends.
        // Flags left out of a shorter Free list are false, but they lie past that cut and are not
        // seen.
        const DropVerdict v =
            judgeDrop(c.word, c.tile, c.at, std::span<const bool>(c.free.data(), c.word.size()));
        EXPECT_EQ(v.kind, c.kind) << c.what;
        // A wrong drop still names the slot that decided it; -1 goes with Kind::None.
        EXPECT_EQ(v.slot, c.slot) << c.what;
    }
}

}  // namespace
}  // namespace games
