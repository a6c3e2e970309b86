#pragma once
// The multiply family's entry in the application's list of game families.
#include "shell/GameFamily.h"

namespace games {

const shell::GameFamily& multiplyFamily();

}  // namespace games
