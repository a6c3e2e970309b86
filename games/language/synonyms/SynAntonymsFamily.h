/*
 * Gives the shell the record of the balloon game.
 */
#pragma once
#include "shell/GameFamily.h"

namespace games {

const shell::GameFamily& synAntonymsFamily();

}  // namespace games
