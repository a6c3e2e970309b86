#pragma once
// The money of the four money games, by picture index (the order of the coin and note picture
// lists): the counting values, the names the recognition buttons read, and the amount labels.
// Amounts are whole numbers: cents for coins, whole units for notes.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace games::clock_money {

// 1 cent, 10 cents, the one-unit coin, 50 cents, 5 cents, 25 cents.
inline constexpr std::array<int, 6> kCoinCents{1, 10, 100, 50, 5, 25};
// The notes 1, 2, 5, 10, 20, 50 and 100.
inline constexpr std::array<int, 7> kNoteUnits{1, 2, 5, 10, 20, 50, 100};

// The pictures, in the order of the tables above.
inline constexpr std::array<std::string_view, 6> kCoinPictures{
    "money/coin-1c",  "money/coin-10c", "money/coin-1-dollar",
    "money/coin-50c", "money/coin-5c",  "money/coin-25c"};
inline constexpr std::array<std::string_view, 7> kNotePictures{
    "money/note-1",  "money/note-2",  "money/note-5",  "money/note-10",
    "money/note-20", "money/note-50", "money/note-100"};

// "47 Cents", "1 Dollar", "1.85 Dollars": below 100 cents the cents, at 100 one dollar, above
// it dollars, a point and two-digit cents.
std::string coinAmountLabel(int cents);
// "20 Dollars" ("1 Dollar" for one).
std::string noteAmountLabel(int units);

// What a recognition button names: "1 Cent", "10 Cents", "1 Dollar", ... for the coin at that
// picture index; "1 Dollar", "2 Dollars", ... for the note. Throws std::out_of_range outside
// the table.
std::string coinName(std::size_t index);
std::string noteName(std::size_t index);

}  // namespace games::clock_money
