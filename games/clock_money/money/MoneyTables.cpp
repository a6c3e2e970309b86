/*
 * Turns amounts and picture indexes into the words on the buttons, using whole-number arithmetic
 * so that no rounding enters.
 */
#include "games/clock_money/money/MoneyTables.h"

namespace games::clock_money {
namespace {

constexpr int kCentsPerDollar = 100;

// The value each coin's name gives and its unit word; the one-unit coin reads in dollars.
struct CoinNameRow {
    int value;
    std::string_view unit;
};
// Sized by kCoinCents so that both share one index; row 2 reads 1 Dollar where that table holds
// 100.
constexpr std::array<CoinNameRow, kCoinCents.size()> kCoinNames{{
    {1, " Cent"},
    {10, " Cents"},
    {1, " Dollar"},
    {50, " Cents"},
    {5, " Cents"},
    {25, " Cents"},
}};

}  // namespace

std::string coinAmountLabel(int cents) {
    if (cents < kCentsPerDollar) return std::to_string(cents) + " Cents";
    if (cents == kCentsPerDollar) return "1 Dollar";
    // 185 leaves 85 and reads "1.85 Dollars"; 205 leaves 5, and the added zero makes it "2.05
    // Dollars" instead of "2.5 Dollars".
    const int rest = cents % kCentsPerDollar;
    return std::to_string(cents / kCentsPerDollar) + (rest < 10 ? ".0" : ".") +
           std::to_string(rest) + " Dollars";
}

std::string noteAmountLabel(int units) {
    return std::to_string(units) + (units == 1 ? " Dollar" : " Dollars");
}

std::string coinName(std::size_t index) {
    const CoinNameRow& row = kCoinNames.at(index);
    return std::to_string(row.value) + std::string(row.unit);
}

std::string noteName(std::size_t index) {
    return std::to_string(kNoteUnits.at(index)) + (index == 0 ? " Dollar" : " Dollars");
}

}  // namespace games::clock_money
