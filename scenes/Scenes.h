#pragma once
// Registers every scene and template of the application with the engine. Called once at
// start-up by the app and by tests that load real scenes.

namespace scenes {

void registerAll();

// The scene the application opens with.
inline constexpr const char* kFirstScene = "MenuScreenScene";

}  // namespace scenes
