/*
 * Gives the three button values for a digit and the slot of the right one.
 */
#include "games/clock_money/placevalue/PlaceValue.h"

namespace games::clock_money {

PlaceChoices placeChoices(Place place, int digit) {
    switch (place) {
        case Place::Hundreds:
            return {{digit, 10 * digit, 100 * digit}, 2};
        case Place::Tens:
            return {{digit, 10 * digit, 100 * digit}, 1};
        case Place::Ones:
            break;
    }
    // For the ones digit 7 this gives 7, 700, 70 and slot 0.
    return {{digit, 100 * digit, 10 * digit}, 0};
}

}  // namespace games::clock_money
