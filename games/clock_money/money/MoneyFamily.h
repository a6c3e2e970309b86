#pragma once
#include "shell/GameFamily.h"

namespace games::clock_money {

// The four money games: counting and naming coins and notes.
const shell::GameFamily& moneyFamily();

}  // namespace games::clock_money
