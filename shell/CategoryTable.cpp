/*
 * Answers lookups over a fixed table of categories joined with the rows that registered families
 * bring. categoryRows merges the two afresh on each call, and the choices, the list of game names
 * and lookups beyond the fixed rows are built on that merge, so a family added later shows up at
 * the next call. gameForDraw then turns a drawn value into a class name within one row.
 */
#include "shell/CategoryTable.h"

#include <algorithm>
#include <array>

#include "shell/GameRegistry.h"

namespace shell {
namespace {

// The rows of kTable hold spans into these arrays, so the arrays need static storage and must
// stand before it. A row without a draw uses the single range 0 to 0.
constexpr auto kMultiplication = std::to_array<GameByDraw>({{0, 0, "MultiplyGame"}});
constexpr auto kBubbles = std::to_array<GameByDraw>({
    {1, 1, "LessNumberGame"},
    {2, 2, "GreaterNumberGame"},
    {3, 3, "PositiveNumberGame"},
    {4, 4, "NegativeNumberGame"},
    {5, 5, "EvenNumberGame"},
    {6, 6, "OddNumberGame"},
});
// Each game covers three of the twelve values, so an even draw gives each one chance in four; a
// draw of 5 falls in 4 to 6 and gives NoteRecognitionGame.
constexpr auto kMoney = std::to_array<GameByDraw>({
    {1, 3, "CoinRecognitionGame"},
    {4, 6, "NoteRecognitionGame"},
    {7, 9, "CoinCoutingGame"},
    {10, 12, "NoteCoutingGame"},
});
constexpr auto kAddSubtract = std::to_array<GameByDraw>({
    {1, 3, "MathAddGame"},
    {4, 6, "MathAddMissingGame"},
    {7, 9, "MathMinusGame"},
    {10, 12, "MathMiniusMissingGame"},
});
constexpr auto kTenses = std::to_array<GameByDraw>({
    {0, 2, "TensesSentence"},
    {3, 5, "TensesWord"},
});
constexpr auto kPlaceValue = std::to_array<GameByDraw>({{0, 0, "DigitalValues"}});
constexpr auto kWordClasses = std::to_array<GameByDraw>({
    {1, 3, "AdjectiveGame"},
    {4, 6, "NounGame"},
    {7, 9, "VerbGame"},
});
constexpr auto kSpelling = std::to_array<GameByDraw>({{0, 0, "SpellingGame"}});
constexpr auto kPunctuation = std::to_array<GameByDraw>({{0, 0, "PunctuationGame"}});
constexpr auto kSynonyms = std::to_array<GameByDraw>({{0, 0, "SynAntonyms"}});
constexpr auto kClock = std::to_array<GameByDraw>({
    {1, 1, "SetMinute"},
    {2, 2, "SetHourHand"},
    {3, 3, "WhatTimeHalfBasic"},
    {4, 4, "WhatTimeReads"},
    {5, 5, "WhatTimeHalfHour"},
    {6, 6, "WhatTimeBasic"},
});
constexpr auto kAlphabet = std::to_array<GameByDraw>({{0, 0, "AlphabetOrder"}});

// The row of category n must stand at index n - 1, as categoryRow indexes by it. A row's games
// must cover drawMin to drawMax without a gap, or gameForDraw returns an empty name for some
// draws.
constexpr auto kTable = std::to_array<CategoryRow>({
    {1, "multiplication", false, 0, 0, kMultiplication},
    {2, "number bubbles", true, 1, 6, kBubbles},
    {3, "money", true, 1, 12, kMoney},
    {4, "addition and subtraction", true, 1, 12, kAddSubtract},
    {5, "tenses", true, 0, 5, kTenses},
    {6, "place value", false, 0, 0, kPlaceValue},
    {7, "word classes", true, 1, 9, kWordClasses},
    {8, "spelling", false, 0, 0, kSpelling},
    {9, "punctuation", false, 0, 0, kPunctuation},
    {10, "synonyms and antonyms", false, 0, 0, kSynonyms},
    {11, "clock", true, 1, 6, kClock},
    {12, "alphabetical order", false, 0, 0, kAlphabet},
});

}  // namespace

std::span<const CategoryRow> categoryTable() {
    return kTable;
}

std::vector<const CategoryRow*> categoryRows() {
    std::vector<const CategoryRow*> out;
    for (const CategoryRow& row : kTable) out.push_back(&row);
    const auto taken = [&out](int category) {
        return std::any_of(out.begin(), out.end(),
                           [category](const CategoryRow* r) { return r->category == category; });
    };
    for (const GameFamily& family : GameRegistry::families()) {
        for (const CategoryRow& row : family.categories) {
            // The lambda sees the rows pushed so far, so the first of two families that bring
            // category 14 wins.
            if (row.category > kPlayAll && !taken(row.category)) out.push_back(&row);
        }
    }
    return out;
}

const CategoryRow* categoryRow(int category) {
    // The shell's rows are categories 1 to 12, in order.
    if (category >= 1 && category <= static_cast<int>(kTable.size())) {
        return &kTable[static_cast<std::size_t>(category - 1)];
    }
    for (const CategoryRow* row : categoryRows()) {
        if (row->category == category) return row;
    }
    return nullptr;
}

std::vector<CategoryChoice> categoryChoices() {
    // With the shell's rows alone this gives 14 choices: 0, then 1 to 12, then 13. Play-all stays
    // last even after a family's 14.
    std::vector<CategoryChoice> out{{kPlayAllUnchosen, kPlayAllMeaning}};
    for (const CategoryRow* row : categoryRows()) out.push_back({row->category, row->meaning});
    out.push_back({kPlayAll, kPlayAllMeaning});
    return out;
}

bool isCategory(int category) {
    // Play-all has no row, so 0 and 13 need their own test.
    return isPlayAll(category) || categoryRow(category) != nullptr;
}

std::vector<std::string_view> categoryGames() {
    std::vector<std::string_view> out;
    for (const CategoryRow* row : categoryRows()) {
        for (const GameByDraw& g : row->games) {
            if (std::find(out.begin(), out.end(), g.game) == out.end()) out.push_back(g.game);
        }
    }
    return out;
}

std::string_view gameForDraw(const CategoryRow& row, int drawn) {
    for (const GameByDraw& g : row.games) {
        if (drawn >= g.from && drawn <= g.to) return g.game;
    }
    return {};
}

}  // namespace shell
