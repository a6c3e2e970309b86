#pragma once
// The bubbles family's entry in the application's list of game families.
#include "shell/GameFamily.h"

namespace games {

const shell::GameFamily& bubbleFamily();

}  // namespace games
