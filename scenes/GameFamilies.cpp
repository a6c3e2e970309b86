#include "scenes/GameFamilies.h"

#include <array>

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
};

}  // namespace

void registerGameFamilies() {
    for (FamilyEntry family : kFamilies) shell::GameRegistry::addFamily(family());
}

}  // namespace scenes
