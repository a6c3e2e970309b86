#pragma once
// The twelve word lists of the alphabetical-order game, numbered 1 to 12: seven lower-case words
// each, word k starting in card slot k. Words 1 to 5 are the visible cards in their starting
// order; words 0 and 6 go on the two parked cards.
#include <array>
#include <string_view>

namespace games {

inline constexpr int kFirstWordList = 1;
inline constexpr int kLastWordList = 12;
inline constexpr std::size_t kCardSlots = 7;

using WordList = std::array<std::string_view, kCardSlots>;

// List `number` (1 to 12); null for any other number.
const WordList* alphabetWordLists(int number);

}  // namespace games
