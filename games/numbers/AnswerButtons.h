#pragma once
// The right-answer moment of the number games that ask with four answer buttons: every button's
// collider goes off so nothing more can be tapped, and the right button spins with a "blast" at
// it (a routine of the game that asks).
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace games {

using AnswerButtons = std::array<engine::Ref<engine::GameObject>, 4>;

// `right` is the right button's place, 0 to 3; any other place throws std::out_of_range.
void rewardRightButton(engine::Component& game, const AnswerButtons& buttons, int right);

}  // namespace games
