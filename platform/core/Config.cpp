#include "platform/core/Config.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>

namespace engine {
namespace {

struct ConfigState {
    std::map<std::string, std::string, std::less<>> fromFile;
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
    if (auto it = s.fromFile.find(key); it != s.fromFile.end()) return it->second;
    return std::string(fallback);
}

int Config::getInt(std::string_view key, int fallback) {
    std::string v = get(key, "");
    if (v.empty()) return fallback;
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    if (end == v.c_str() || *end != '\0') return fallback;
    return static_cast<int>(n);
}

void Config::set(std::string_view key, std::string_view value) {
    state().set[std::string(key)] = std::string(value);
}

bool Config::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = trim(std::string_view(line).substr(0, eq));
        if (key.empty()) continue;
        state().fromFile[key] = trim(std::string_view(line).substr(eq + 1));
    }
    return true;
}

void Config::reset() {
    state().fromFile.clear();
    state().set.clear();
}

}  // namespace engine
