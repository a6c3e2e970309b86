/*
 * Looks a setting up in three layers, first match winning: values set by code, then the
 * environment, then the loaded file. get and origin walk them in the same order, so origin names
 * the layer that get answers from, and getInt and has build on those two. loadFile parses into a
 * local map and stores it only once the whole file has passed, so a failed load leaves the earlier
 * values in force.
 */
#include "platform/core/Config.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/Utf8.h"

namespace engine {
namespace {

struct FileValue {
    std::string value;
    // Counted from 1; origin and the message about a repeated key report it.
    int line = 0;
};

struct ConfigState {
    std::string file;
    // The transparent comparator lets find and count take a string_view without building a string.
    std::map<std::string, FileValue, std::less<>> fromFile;
    std::map<std::string, std::string, std::less<>> set;
};

ConfigState& state() {
    static ConfigState s;
    return s;
}

std::string trim(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// Well-formed UTF-8 without NUL or other control characters but tab and line ends.
bool isText(std::string_view s) {
    for (char ch : s) {
        // Where char is signed, the bytes of a multi-byte character are negative and would pass
        // for control characters without this cast.
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f) return false;
    }
    return isWellFormedUtf8(s);
}

// A comment begins with '#' at the start of a line or after white space, so that a '#' inside
// a value such as "https://example.org/a#b" stays part of it.
std::string_view withoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            return line.substr(0, i);
        }
    }
    return line;
}

// White space inside a key is refused, so "my key = 1" is an error and not a key with a space.
bool isKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

// A line as it may be shown in a message: printable and not too long.
std::string quoted(std::string_view line) {
    std::string out = trim(line);
    if (out.size() > 40) out = out.substr(0, 40) + "...";
    return "'" + out + "'";
}

}  // namespace

// "audio.volume" becomes LG_AUDIO_VOLUME. Different keys can share a variable: "a.b" and "a_b"
// both read LG_A_B.
std::string Config::environmentName(std::string_view key) {
    std::string name = "LG_";
    for (char c : key) {
        name += std::isalnum(static_cast<unsigned char>(c))
                    ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                    : '_';
    }
    return name;
}

std::string Config::get(std::string_view key, std::string_view fallback) {
    ConfigState& s = state();
    if (auto it = s.set.find(key); it != s.set.end()) return it->second;
    // A variable that exists but is empty still counts, and hides the file's value.
    if (const char* env = std::getenv(environmentName(key).c_str())) return env;
    if (auto it = s.fromFile.find(key); it != s.fromFile.end()) return it->second.value;
    return std::string(fallback);
}

int Config::getInt(std::string_view key, int fallback) {
    // A missing key, an empty value and text such as "12ms" all fail to parse and give the
    // fallback.
    const std::optional<int> n = parseInt(get(key, ""));
    return n ? *n : fallback;
}

std::optional<int> Config::parseInt(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // Ten digits are enough for 2147483647, and the cap keeps n far from overflowing long long.
    // Leading zeros count towards it, so eleven digits are refused even when the number is small.
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    long long n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (negative) n = -n;
    // Compared after the sign is applied, so -2147483648 is accepted and 2147483648 is not.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(n);
}

bool Config::has(std::string_view key) {
    // A key with an empty value is still present, because its origin is not empty.
    return !origin(key).empty();
}

std::string Config::origin(std::string_view key) {
    ConfigState& s = state();
    if (s.set.count(key)) return "set";
    const std::string env = environmentName(key);
    if (std::getenv(env.c_str())) return "environment " + env;
    if (auto it = s.fromFile.find(key); it != s.fromFile.end()) {
        return s.file + " line " + std::to_string(it->second.line);
    }
    return "";
}

void Config::set(std::string_view key, std::string_view value) {
    // Outranks the environment and the file, including a file loaded afterwards, until reset.
    state().set[std::string(key)] = std::string(value);
}

bool Config::loadFile(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "config file " + path + " does not exist";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "config file " + path + " is not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    // At most one byte more than allowed is read: enough to know a file is too large.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read with both the fail and the end-of-file flag
    // set, which is the normal case; failure without end of file is the error.
    if (in.bad() || (!in && !in.eof())) {
        error = "config file " + path + " cannot be read";
        return false;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) {
        error = "config file " + path + " is larger than 1 MiB (is this a config file?)";
        return false;
    }
    // A byte-order mark, as some editors write, is not part of the first line.
    if (text.starts_with("\xef\xbb\xbf")) text.erase(0, 3);

    std::map<std::string, FileValue, std::less<>> values;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a line end runs to the end of the text; start then lands past it and
        // the loop stops.
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        ++number;
        const std::string where = path + " line " + std::to_string(number);
        // Checked before the comment is cut off, so comments must be text too.
        if (!isText(line)) {
            error = "config " + where + " is not text (is this a config file?)";
            return false;
        }
        line = withoutComment(line);
        if (trim(line).empty()) continue;
        // Only the first '=' divides the line: "url = a?b=c" gives the value "a?b=c".
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            error = "config " + where + ": expected key = value, not " + quoted(line);
            return false;
        }
        std::string key = trim(line.substr(0, eq));
        if (!isKey(key)) {
            error = "config " + where + ": not a key: " + quoted(line.substr(0, eq));
            return false;
        }
        if (auto given = values.find(key); given != values.end()) {
            error = "config " + where + ": " + key + " is given twice (first on line " +
                    std::to_string(given->second.line) + ")";
            return false;
        }
        // "key =" stores an empty value. The trim also drops the '\r' of a Windows line end.
        values[key] = FileValue{trim(line.substr(eq + 1)), number};
    }
    // The new file replaces the previous one entirely; keys found only in the old file are gone.
    state().file = path;
    state().fromFile = std::move(values);
    return true;
}

// The keys come in the map's sorted order, not the file's, and without those set by code or the
// environment.
std::vector<std::string> Config::fileKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : state().fromFile) keys.push_back(entry.first);
    return keys;
}

// Environment variables still answer after this, as they are read on each lookup and not stored.
void Config::reset() {
    state().file.clear();
    state().fromFile.clear();
    state().set.clear();
}

}  // namespace engine
