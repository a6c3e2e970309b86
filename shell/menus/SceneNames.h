#pragma once
// The names of the application's scenes, as the scene buttons load them.
#include <string_view>

namespace shell::scenes {

inline constexpr std::string_view kMenuScreen = "MenuScreenScene";
inline constexpr std::string_view kLevelScreen = "LevelScreenScene";
inline constexpr std::string_view kGameScene = "GameScene";
inline constexpr std::string_view kSettingScreen = "SettingScreen";
inline constexpr std::string_view kCreditScreen = "CreditScreen";
inline constexpr std::string_view kProgressScene = "ProgressScene";
// Reached only through scene-change buttons whose target the scene sets.
inline constexpr std::string_view kStatsScene = "StatsScene";
inline constexpr std::string_view kStickerScene = "StickerScene";

}  // namespace shell::scenes
