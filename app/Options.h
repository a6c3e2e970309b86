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

struct Options {
    bool headless = false;
    bool log = false;
    bool autoplay = false;
    bool fullScreen = false;        // the window starts full screen
    bool listCategories = false;    // print categoryList() and exit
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
// wrapped or clamped. `--category` takes the categories of the category table
// (shell/CategoryTable.h), so the game families are registered before the command line is read.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

const char* usage();

// The categories `--category` takes, in the level screen's order, one a line: the number, a
// tab and what it asks ("mixed" for play-all).
std::string categoryList();

}  // namespace app
