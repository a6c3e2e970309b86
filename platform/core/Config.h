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
    // True when the file, the environment or set() gives the key a value.
    static bool has(std::string_view key);
    // Where the key's value comes from, for messages: "FILE line N", "environment LG_KEY",
    // "set" or "" when it has none.
    static std::string origin(std::string_view key);

    // Sets a value for this run (tests point addresses at 127.0.0.1 this way). Overrides both
    // the file and the environment.
    static void set(std::string_view key, std::string_view value);

    // Reads `key = value` lines; '#' starts a comment, blank lines are skipped, spaces around
    // key and value are dropped. A file that cannot be read, is not a regular file, is not
    // UTF-8 text, or has a line of another shape is refused as a whole: false, nothing loaded,
    // and `error` says why in one line that names the file and the line.
    static bool loadFile(const std::string& path, std::string& error);

    // Drops every value set or loaded (tests).
    static void reset();

    // The environment variable that overrides `key`: "probe.url" -> "LG_PROBE_URL".
    static std::string environmentName(std::string_view key);
};

}  // namespace engine
