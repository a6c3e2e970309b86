#pragma once
// The application's game families, registered with shell::GameRegistry before the game scene
// is built.

namespace scenes {

void registerGameFamilies();

}  // namespace scenes
