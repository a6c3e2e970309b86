#pragma once
// The rules of the alphabetical-order game's card column, apart from the cards themselves: the
// slot heights, a card's sort key, which neighbour a dragged card passes, and when the five
// visible cards stand in order.
#include <array>
#include <optional>
#include <string_view>

#include "games/language/alphabet/AlphabetWordLists.h"

namespace games::alphabet {

inline constexpr float kColumnX = 5.12f;
// Slot 0 and slot 6 park a card far above and below the five visible rows (slots 1 to 5).
inline constexpr std::array<float, kCardSlots> kSlotY{10.0f, 6.2f, 5.2f, 4.2f, 3.2f, 2.2f, -1.5f};
inline constexpr int kFirstVisibleSlot = 1;
inline constexpr int kLastVisibleSlot = 5;

// The letters "A" to "Z".
const std::array<std::string_view, 26>& letters();

// The index in letters() of the word's first character in upper case: 0 for "a" or "A" to 25
// for "z"; 0 when the word starts with anything else.
int sortNumFor(std::string_view word);

// The slot whose card the card dragged in slot `slot` has passed: the slot above when the
// dragged card is strictly higher than the card there, else the slot below when it is strictly
// lower. `cardY` holds the heights of the cards in slot order. Only the visible rows swap: the
// top row has no neighbour above and the bottom row none below, however far a card is pulled,
// and a parked card (slot 0 or 6) passes nothing, so no parked card ever enters the rows and
// the five words on show stay the five to sort.
std::optional<int> passedNeighbour(const std::array<float, kCardSlots>& cardY, int slot);

// True when the sort keys of slots 1 to 5 rise strictly from top to bottom.
bool visibleInOrder(const std::array<int, kCardSlots>& sortNumBySlot);

// A child's next move towards the order: the visible card in slot `from` belongs in slot `to`.
// Moving only cards outside a longest run already in order, each straight to its place among
// the others, sorts the five in the fewest moves. Empty once the cards are in order.
struct CardMove {
    int from;
    int to;
};
std::optional<CardMove> nextMoveTowardsOrder(const std::array<int, kCardSlots>& sortNumBySlot);

}  // namespace games::alphabet
