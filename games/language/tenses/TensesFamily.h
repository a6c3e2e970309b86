/*
 * Gives the shell the shared record of both tenses games.
 */
#pragma once
#include "shell/GameFamily.h"

namespace games {

const shell::GameFamily& tensesFamily();

}  // namespace games
