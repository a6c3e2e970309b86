/*
 * Ties the DigitalValues game and its content set-up into one family entry that the shell can use.
 */
#include "games/clock_money/placevalue/PlaceValueFamily.h"

#include "games/clock_money/placevalue/DigitalValues.h"
#include "games/clock_money/placevalue/PlaceValueContent.h"
#include "shell/GameRegistry.h"

namespace games::clock_money {

const shell::GameFamily& placeValueFamily() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const shell::GameFamily family{
        .name = "placevalue",
        .registerGames = [] { shell::GameRegistry::add<DigitalValues>(); },
        .setUpContent = setUpPlaceValueContent,
    };
    return family;
}

}  // namespace games::clock_money
