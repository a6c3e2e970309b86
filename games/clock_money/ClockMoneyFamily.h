#pragma once
// The clock, money and place-value family's entry in the application's list of game families.
#include "shell/GameFamily.h"

namespace games::clock_money {

const shell::GameFamily& clockMoneyFamily();

}  // namespace games::clock_money
