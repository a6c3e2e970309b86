#include "app/ConfigRules.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/core/Config.h"

namespace app {
namespace {

enum class Kind { Year, Seconds, WebAddress };

struct Rule {
    std::string_view key;
    Kind kind;
};

constexpr std::array kRules{
    Rule{"gate.oldestYear", Kind::Year},         Rule{"gate.validYear", Kind::Year},
    Rule{"probe.timeoutSeconds", Kind::Seconds}, Rule{"probe.url", Kind::WebAddress},
    Rule{"links.store", Kind::WebAddress},       Rule{"links.social", Kind::WebAddress},
    Rule{"links.privacy", Kind::WebAddress},     Rule{"links.makerApps", Kind::WebAddress},
};

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2200;
constexpr double kMaxTimeoutSeconds = 600;

bool parsesAsYear(const std::string& v) {
    if (v.empty() || v.size() > 4) return false;
    int year = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return false;
        year = year * 10 + (c - '0');
    }
    return year >= kFirstYear && year <= kLastYear;
}

bool parsesAsSeconds(const std::string& v) {
    if (v.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double s = std::strtod(v.c_str(), &end);
    return *end == '\0' && errno == 0 && std::isfinite(s) && s > 0 && s <= kMaxTimeoutSeconds;
}

bool parsesAsWebAddress(const std::string& v) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (v.size() > scheme.size() && v.compare(0, scheme.size(), scheme) == 0) {
            for (char c : v) {
                if (static_cast<unsigned char>(c) <= ' ') return false;
            }
            return true;
        }
    }
    return false;
}

std::string refused(const Rule& rule, const std::string& value, std::string_view takes) {
    return "config " + engine::Config::origin(rule.key) + ": " + std::string(rule.key) + " takes " +
           std::string(takes) + ", not '" + value + "'";
}

}  // namespace

std::string checkConfigValues() {
    for (const Rule& rule : kRules) {
        if (!engine::Config::has(rule.key)) continue;
        const std::string value = engine::Config::get(rule.key, "");
        switch (rule.kind) {
            case Kind::Year:
                if (!parsesAsYear(value)) {
                    return refused(rule, value,
                                   "a year from " + std::to_string(kFirstYear) + " to " +
                                       std::to_string(kLastYear));
                }
                break;
            case Kind::Seconds:
                if (!parsesAsSeconds(value)) {
                    return refused(rule, value, "a number of seconds above 0, at most 600");
                }
                break;
            case Kind::WebAddress:
                if (!parsesAsWebAddress(value)) {
                    return refused(rule, value, "an http:// or https:// address");
                }
                break;
        }
    }
    if (engine::Config::has("gate.oldestYear") && engine::Config::has("gate.validYear")) {
        const int oldest = engine::Config::getInt("gate.oldestYear", 0);
        const int valid = engine::Config::getInt("gate.validYear", 0);
        if (oldest > valid) {
            return "config " + engine::Config::origin("gate.oldestYear") + ": gate.oldestYear (" +
                   std::to_string(oldest) + ") is after gate.validYear (" + std::to_string(valid) +
                   "): no year would open the parent gate";
        }
    }
    return "";
}

}  // namespace app
