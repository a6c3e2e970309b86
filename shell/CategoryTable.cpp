#include "shell/CategoryTable.h"

#include <algorithm>
#include <array>

#include "shell/GameRegistry.h"

namespace shell {
namespace {

constexpr std::array<GameByDraw, 1> kMultiplication{{{0, 0, "MultiplyGame"}}};
constexpr std::array<GameByDraw, 6> kBubbles{{
    {1, 1, "LessNumberGame"},
    {2, 2, "GreaterNumberGame"},
    {3, 3, "PositiveNumberGame"},
    {4, 4, "NegativeNumberGame"},
    {5, 5, "EvenNumberGame"},
    {6, 6, "OddNumberGame"},
}};
constexpr std::array<GameByDraw, 4> kMoney{{
    {1, 3, "CoinRecognitionGame"},
    {4, 6, "NoteRecognitionGame"},
    {7, 9, "CoinCoutingGame"},
    {10, 12, "NoteCoutingGame"},
}};
constexpr std::array<GameByDraw, 4> kAddSubtract{{
    {1, 3, "MathAddGame"},
    {4, 6, "MathAddMissingGame"},
    {7, 9, "MathMinusGame"},
    {10, 12, "MathMiniusMissingGame"},
}};
constexpr std::array<GameByDraw, 2> kTenses{{
    {0, 2, "TensesSentence"},
    {3, 5, "TensesWord"},
}};
constexpr std::array<GameByDraw, 1> kPlaceValue{{{0, 0, "DigitalValues"}}};
constexpr std::array<GameByDraw, 3> kWordClasses{{
    {1, 3, "AdjectiveGame"},
    {4, 6, "NounGame"},
    {7, 9, "VerbGame"},
}};
constexpr std::array<GameByDraw, 1> kSpelling{{{0, 0, "SpellingGame"}}};
constexpr std::array<GameByDraw, 1> kPunctuation{{{0, 0, "PunctuationGame"}}};
constexpr std::array<GameByDraw, 1> kSynonyms{{{0, 0, "SynAntonyms"}}};
constexpr std::array<GameByDraw, 6> kClock{{
    {1, 1, "SetMinute"},
    {2, 2, "SetHourHand"},
    {3, 3, "WhatTimeHalfBasic"},
    {4, 4, "WhatTimeReads"},
    {5, 5, "WhatTimeHalfHour"},
    {6, 6, "WhatTimeBasic"},
}};
constexpr std::array<GameByDraw, 1> kAlphabet{{{0, 0, "AlphabetOrder"}}};

constexpr std::array<CategoryRow, 12> kTable{{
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
}};

}  // namespace

std::span<const CategoryRow> categoryTable() {
    return kTable;
}

const CategoryRow* categoryRow(int category) {
    if (category >= kFirstCategory && category <= kLastCategory) {
        return &kTable[static_cast<std::size_t>(category - kFirstCategory)];
    }
    if (isPlayAll(category)) return nullptr;
    for (const GameFamily& family : GameRegistry::families()) {
        for (const CategoryRow& row : family.categories) {
            if (row.category == category) return &row;
        }
    }
    return nullptr;
}

std::vector<std::string_view> categoryGames() {
    std::vector<std::string_view> out;
    const auto add = [&out](const CategoryRow& row) {
        for (const GameByDraw& g : row.games) {
            if (std::find(out.begin(), out.end(), g.game) == out.end()) out.push_back(g.game);
        }
    };
    for (const CategoryRow& row : kTable) add(row);
    for (const GameFamily& family : GameRegistry::families()) {
        for (const CategoryRow& row : family.categories) add(row);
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
