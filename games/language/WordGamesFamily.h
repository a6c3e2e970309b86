#pragma once
// The family of the word-class, punctuation and alphabetical-order games: its entry in the
// application's list of game families.
#include "shell/GameFamily.h"

namespace games {

const shell::GameFamily& wordGamesFamily();

}  // namespace games
