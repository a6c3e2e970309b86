#pragma once
// The command line of learning-game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The ranges the command line accepts.
inline constexpr double kMaxSeconds = 1'000'000;  // about eleven and a half days
inline constexpr std::uint32_t kMaxSeed = 4'294'967'295u;
inline constexpr int kLastCategory = 13;  // 0 and 13 are play-all, 1 to 12 one category each

struct Options {
    bool headless = false;
    bool log = false;
    bool autoplay = false;
    bool fullScreen = false;        // the window starts full screen
    std::optional<double> seconds;  // stop after this much game time
    std::optional<std::string> scene;
    std::optional<int> category;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> screenshot;
    std::optional<std::string> assetsDir;
    std::optional<std::string> configFile;
};

// Parses argv; on a bad command line returns nullopt and fills `error` with one line that names
// the option (and an empty error for --help). Values outside their range are refused, never
// wrapped or clamped.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

const char* usage();

}  // namespace app
