#pragma once
#include "shell/GameFamily.h"

namespace games::clock_money {

// The place-value game.
const shell::GameFamily& placeValueFamily();

}  // namespace games::clock_money
