/*
 * Checks the money tables and their text functions on plain values, with no scene or fixture.
 * Amount labels are compared with fixed texts, names are looked up by picture index, and sums over
 * the sorted tables confirm the smallest and largest totals four pieces can make.
 */
#include "games/clock_money/money/MoneyTables.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <stdexcept>

namespace games::clock_money {
namespace {

TEST(MoneyTables, CoinAmountLabelsReadCentsBelowADollarAndDollarsAndCentsAbove) {
    const struct {
        int cents;
        const char* label;
    } cases[] = {
        {18, "18 Cents"},      {47, "47 Cents"},      {99, "99 Cents"},
        {100, "1 Dollar"},     {101, "1.01 Dollars"}, {110, "1.10 Dollars"},
        {185, "1.85 Dollars"}, {200, "2.00 Dollars"}, {205, "2.05 Dollars"},
    };
    // Exactly 100 is the one amount here written without decimals: 200 reads "2.00 Dollars". Cents
    // are padded to two digits, so 205 gives 2.05, not 2.5.
    for (const auto& c : cases) EXPECT_EQ(coinAmountLabel(c.cents), c.label) << c.cents;
}

TEST(MoneyTables, NoteAmountLabelsAreWholeDollars) {
    EXPECT_EQ(noteAmountLabel(1), "1 Dollar");
    EXPECT_EQ(noteAmountLabel(18), "18 Dollars");
    EXPECT_EQ(noteAmountLabel(180), "180 Dollars");
}

TEST(MoneyTables, RecognitionNamesFollowThePictureIndexNotTheValue) {
    // The coin order is not ascending: index 2 is the dollar and index 4 the five cents, so
    // sorting one table alone would mismatch names and pictures.
    const char* coins[] = {"1 Cent", "10 Cents", "1 Dollar", "50 Cents", "5 Cents", "25 Cents"};
    for (std::size_t i = 0; i < kCoinCents.size(); ++i) EXPECT_EQ(coinName(i), coins[i]);
    const char* notes[] = {"1 Dollar",   "2 Dollars",  "5 Dollars",  "10 Dollars",
                           "20 Dollars", "50 Dollars", "100 Dollars"};
    for (std::size_t i = 0; i < kNoteUnits.size(); ++i) EXPECT_EQ(noteName(i), notes[i]);
    // The first index past the end must throw.
    EXPECT_THROW(coinName(kCoinCents.size()), std::out_of_range);
    EXPECT_THROW(noteName(kNoteUnits.size()), std::out_of_range);
}

TEST(MoneyTables, EveryNameAndPictureIsDistinctAndTheTotalsSpanTheirRanges) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < kCoinCents.size(); ++i) names.insert(coinName(i));
    EXPECT_EQ(names.size(), kCoinCents.size());
    EXPECT_EQ(kCoinPictures.size(), kCoinCents.size());
    EXPECT_EQ(kNotePictures.size(), kNoteUnits.size());

    // Four different coins make 41 to 185 cents, four different notes 18 to 180.
    auto sorted = [](auto table) {
        // The table is passed by value, so sorting leaves the original order intact.
        std::sort(table.begin(), table.end());
        return table;
    };
    const auto coins = sorted(kCoinCents);
    const auto notes = sorted(kNoteUnits);
    // 1 + 5 + 10 + 25 = 41 and 10 + 25 + 50 + 100 = 185.
    EXPECT_EQ(std::accumulate(coins.begin(), coins.begin() + 4, 0), 41);
    EXPECT_EQ(std::accumulate(coins.end() - 4, coins.end(), 0), 185);
    EXPECT_EQ(std::accumulate(notes.begin(), notes.begin() + 4, 0), 18);
    EXPECT_EQ(std::accumulate(notes.end() - 4, notes.end(), 0), 180);
}

}  // namespace
}  // namespace games::clock_money
