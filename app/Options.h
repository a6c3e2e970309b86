#pragma once
// The command line of learning-game.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool log = false;
    bool autoplay = false;
    std::optional<double> seconds;   // stop after this much game time
    std::optional<std::string> scene;
    std::optional<int> category;
    std::optional<unsigned> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> screenshot;
    std::optional<std::string> assetsDir;
    std::optional<std::string> configFile;
};

// Parses argv; on a bad command line returns nullopt and fills `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

const char* usage();

}  // namespace app
