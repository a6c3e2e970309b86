/*
 * Declares the accessor for the one shared spelling game record.
 */
#pragma once
#include "shell/GameFamily.h"

namespace games {

const shell::GameFamily& spellingFamily();

}  // namespace games
