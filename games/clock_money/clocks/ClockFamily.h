#pragma once
#include "shell/GameFamily.h"

namespace games::clock_money {

// The six clock games: reading the clock, which clock, and setting a hand.
const shell::GameFamily& clockFamily();

}  // namespace games::clock_money
