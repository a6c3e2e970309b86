#pragma once
// The word tables of the synonym and antonym balloons and the draw of a question's four rows.
// A row is a question word and its answer word; balloons show the answer words of four rows in
// upper case, and the question asks for the answer of one of them.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace games {

struct WordPair {
    std::string_view question;
    std::string_view answer;
    // Other words, blank-separated, that a child could fairly give as the answer ("soft" beside
    // "quiet" for "Loud"): no wrong balloon of the row's question may show one of them.
    std::string_view alsoFair = {};
};

// True when `word` (any case) is the row's answer or one of its other fair answers.
bool fairAnswer(const WordPair& row, std::string_view word);

// 44 rows, a capitalised word and its lower-case opposite: ("Fast", "slow").
std::span<const WordPair> antonymTable();
// 35 rows in lower case, a word and one of like meaning: ("begin", "start").
std::span<const WordPair> synonymTable();

// The text in upper case (ASCII letters).
std::string upperCase(std::string_view text);

// The rows shown by the four balloons, left to right, for the right slot `rightSlot` (0 to 3).
// Each is drawn from [0, rowCount) with `drawRow(0, rowCount)`, four at a time, until the four
// rows are different, none of them is the row whose number is the right slot, the four
// answer words read differently in upper case, and no wrong balloon shows a fair answer to the
// asked row (the row on the right slot). Returns false when no such draw came within the
// bound (a table too small or too repetitive); `rows` then holds the last draw.
template <class DrawRow>
bool drawBalloonRows(std::span<const WordPair> table, int rightSlot, DrawRow drawRow,
                     std::array<int, 4>& rows);

// The bound on redraws: with the game's tables a draw is accepted in two tries on average.
inline constexpr int kMaxBalloonDraws = 10'000;

bool balloonRowsAcceptable(std::span<const WordPair> table, int rightSlot,
                           const std::array<int, 4>& rows);

template <class DrawRow>
bool drawBalloonRows(std::span<const WordPair> table, int rightSlot, DrawRow drawRow,
                     std::array<int, 4>& rows) {
    const int count = static_cast<int>(table.size());
    for (int attempt = 0; attempt < kMaxBalloonDraws; ++attempt) {
        for (int& row : rows) row = drawRow(0, count);
        if (balloonRowsAcceptable(table, rightSlot, rows)) return true;
    }
    return false;
}

}  // namespace games
