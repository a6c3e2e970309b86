/*
 * Keeps a fixed table of functions, one per game family, and passes what each returns to the
 * shell's registry. The table holds function pointers only, so no family is asked for its
 * description until registration runs.
 */
#include "scenes/GameFamilies.h"

#include <array>

#include "games/clock_money/clocks/ClockFamily.h"
#include "games/clock_money/money/MoneyFamily.h"
#include "games/clock_money/placevalue/PlaceValueFamily.h"
#include "games/language/WordGamesFamily.h"
#include "games/language/spelling/SpellingFamily.h"
#include "games/language/synonyms/SynAntonymsFamily.h"
#include "games/language/tenses/TensesFamily.h"
#include "games/numbers/bubbles/BubbleFamily.h"
#include "games/numbers/equation/EquationFamily.h"
#include "games/numbers/multiply/MultiplyFamily.h"
#include "shell/GameRegistry.h"

namespace scenes {
namespace {

using FamilyEntry = const shell::GameFamily& (*)();

// A new family: its folder under games/, its header above, and one line here.
constexpr std::array kFamilies{
    FamilyEntry{games::bubbleFamily},
    FamilyEntry{games::equationFamily},
    FamilyEntry{games::multiplyFamily},
    FamilyEntry{games::clock_money::clockFamily},
    FamilyEntry{games::clock_money::moneyFamily},
    FamilyEntry{games::clock_money::placeValueFamily},
    FamilyEntry{games::wordGamesFamily},
    FamilyEntry{games::tensesFamily},
    FamilyEntry{games::synAntonymsFamily},
    FamilyEntry{games::spellingFamily},
};

}  // namespace

void registerGameFamilies() {
    // Families are added in table order. Each function returns a reference, which is passed
    // straight on, so what it refers to has to outlive the call.
    for (FamilyEntry family : kFamilies) shell::GameRegistry::addFamily(family());
}

}  // namespace scenes
