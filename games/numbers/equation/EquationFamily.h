#pragma once
// The equation family's entry in the application's list of game families.
#include "shell/GameFamily.h"

namespace games {

const shell::GameFamily& equationFamily();

}  // namespace games
