// The place-value answer row.
#include "games/clock_money/placevalue/PlaceValue.h"

#include <gtest/gtest.h>

#include <array>

namespace games::clock_money {
namespace {

TEST(PlaceValueRow, TheRightButtonShowsTheAskedPlace) {
    const struct {
        Place place;
        int digit;
        std::array<int, 3> values;
        int answer;
    } cases[] = {
        {Place::Hundreds, 3, {3, 30, 300}, 2},
        {Place::Tens, 5, {5, 50, 500}, 1},
        {Place::Ones, 8, {8, 800, 80}, 0},
    };
    for (const auto& c : cases) {
        // The row starts with the digit itself; for ones the other two swap, so 8 gives 8, 800, 80
        // with the answer on button 0.
        const PlaceChoices choices = placeChoices(c.place, c.digit);
        EXPECT_EQ(choices.values, c.values);
        EXPECT_EQ(choices.answer, c.answer);
        // Indexed by the enum's numeric value, so this relies on Hundreds, Tens and Ones being 0,
        // 1 and 2.
        const int placeValue[] = {100, 10, 1};
        EXPECT_EQ(choices.values.at(static_cast<std::size_t>(choices.answer)),
                  c.digit * placeValue[static_cast<int>(c.place)]);
    }
}

}  // namespace
}  // namespace games::clock_money
