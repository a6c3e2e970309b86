#pragma once
// Preference keys of the game shell, in one place. Each default is given where its value is
// read.
#include <string_view>

namespace shell::prefs {

// 1 music on, 2 music off; absent (read as 0) on the first start.
inline constexpr std::string_view kMusic = "music";
inline constexpr int kMusicOn = 1;
inline constexpr int kMusicOff = 2;

// The version of the remote documents last cached; the advertising configuration and the
// cross-promotion catalogue share it.
inline constexpr std::string_view kJsonVersion = "jsonversion";

}  // namespace shell::prefs
