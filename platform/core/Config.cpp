#include "platform/core/Config.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>

namespace engine {
namespace {

struct FileValue {
    std::string value;
    int line = 0;
};

struct ConfigState {
    std::string file;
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
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
            if (c == 0x7f) return false;
            ++i;
            continue;
        }
        int follow = 0;
        if (c >= 0xc2 && c <= 0xdf) {
            follow = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            follow = 2;
        } else if (c >= 0xf0 && c <= 0xf4) {
            follow = 3;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(follow) >= s.size()) return false;
        for (int k = 1; k <= follow; ++k) {
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0xc0) != 0x80) {
                return false;
            }
        }
        i += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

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
    if (const char* env = std::getenv(environmentName(key).c_str())) return env;
    if (auto it = s.fromFile.find(key); it != s.fromFile.end()) return it->second.value;
    return std::string(fallback);
}

int Config::getInt(std::string_view key, int fallback) {
    std::string v = get(key, "");
    if (v.empty()) return fallback;
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(v.c_str(), &end, 10);
    if (end == v.c_str() || *end != '\0' || errno != 0) return fallback;
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(n);
}

bool Config::has(std::string_view key) {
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
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        error = "config file " + path + " cannot be read";
        return false;
    }

    std::map<std::string, FileValue, std::less<>> values;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        ++number;
        const std::string where = path + " line " + std::to_string(number);
        if (!isText(line)) {
            error = "config " + where + " is not text (is this a config file?)";
            return false;
        }
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (trim(line).empty()) continue;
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
        values[key] = FileValue{trim(line.substr(eq + 1)), number};
    }
    state().file = path;
    state().fromFile = std::move(values);
    return true;
}

void Config::reset() {
    state().file.clear();
    state().fromFile.clear();
    state().set.clear();
}

}  // namespace engine
