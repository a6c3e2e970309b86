#pragma once
// Configuration values that come with the application: remote addresses, outward links, ad unit
// ids, the application's identifier and product name. Each read names its own default at the
// call site. A value can be overridden, in increasing priority, by a config file of `key = value`
// lines and by the environment: key "probe.url" is read from LG_PROBE_URL.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Config {
  public:
    static std::string get(std::string_view key, std::string_view fallback);
    // The value as parseInt() reads it; `fallback` when it has none or another form.
    static int getInt(std::string_view key, int fallback);
    // True when the file, the environment or set() gives the key a value.
    static bool has(std::string_view key);
    // Where the key's value comes from, for messages: "FILE line N", "environment LG_KEY",
    // "set" or "" when it has none.
    static std::string origin(std::string_view key);

    // Sets a value for this run (tests point addresses at 127.0.0.1 this way). Overrides both
    // the file and the environment.
    static void set(std::string_view key, std::string_view value);

    // Reads `key = value` lines; a '#' at the start of a line or after white space starts a
    // comment, blank lines are skipped, spaces around key and value are dropped, and a byte-order
    // mark at the start is skipped. A file that cannot be read, is not a regular file, is larger
    // than 1 MiB, is not UTF-8 text, has a line of another shape or gives a key twice is refused
    // as a whole: false, nothing loaded, and `error` says why in one line that names the file and
    // the line. Which keys are known is for the caller to check (fileKeys()).
    static bool loadFile(const std::string& path, std::string& error);
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // The keys the loaded file gives, in order of their names.
    static std::vector<std::string> fileKeys();

    // A whole number in plain decimal: digits with an optional leading '-', nothing else (no
    // '+', no spaces, no "0x"), within the range of int. getInt() reads values this way.
    static std::optional<int> parseInt(std::string_view text);

    // Drops every value set or loaded (tests).
    static void reset();

    // The environment variable that overrides `key`: "probe.url" -> "LG_PROBE_URL".
    static std::string environmentName(std::string_view key);
};

}  // namespace engine
