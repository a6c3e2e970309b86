#pragma once
// The screens around the questions: "MenuScreenScene" (the first scene), "LevelScreenScene",
// "SettingScreen", "CreditScreen", "StatsScene", "StickerScene" and "ProgressScene", with the
// sticker templates they use.
namespace scenes {

// Registers every scene above; call once before the first scene is loaded.
void registerShellScenes();

// One per scene file.
namespace shellscenes {
void registerMenuScreen();
void registerLevelScreen();
void registerSettingScreen();
void registerCreditScreen();
void registerStatsScene();
void registerStickerScene();
void registerProgressScene();
}  // namespace shellscenes

}  // namespace scenes
