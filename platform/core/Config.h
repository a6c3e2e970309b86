#pragma once
// Configuration values that come with the application: remote addresses, outward links, ad unit
// ids, the application's identifier and product name. Each read names its own default at the
// call site. A value can be overridden, in increasing priority, by a config file of `key = value`
// lines and by the environment: key "probe.url" is read from LG_PROBE_URL.
#include <string>
#include <string_view>

namespace engine {

class Config {
public:
    static std::string get(std::string_view key, std::string_view fallback);
    static int getInt(std::string_view key, int fallback);

    // Sets a value for this run (tests point addresses at 127.0.0.1 this way). Overrides both
    // the file and the environment.
    static void set(std::string_view key, std::string_view value);

    // Reads `key = value` lines; '#' starts a comment. Returns false when the file cannot be read.
    static bool loadFile(const std::string& path);

    // Drops every value set or loaded (tests).
    static void reset();

    // The environment variable that overrides `key`: "probe.url" -> "LG_PROBE_URL".
    static std::string environmentName(std::string_view key);
};

}  // namespace engine
