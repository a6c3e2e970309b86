/*
 * Checks the configuration in three passes and reports the first problem as one line of text, or
 * an empty string when there is none. First the keys of the config file are matched against a
 * table of known keys, then each configured value is tested by the kind its key has in that table.
 * Last, the two gate years are compared with each other, which makes sense only once each has
 * passed on its own.
 */
#include "app/ConfigRules.h"

#include <climits>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/core/Config.h"
#include "shell/gate/ParentLock.h"

namespace app {
namespace {

// Each kind but Text has a parser below. Text accepts any value, the empty one included, so keys
// such as "crosspromo.url" can be left blank.
enum class Kind { Text, Year, Seconds, WebAddress, Whole, FolderName };

struct Rule {
    std::string_view key;
    Kind kind;
};

// Every key the game reads, and what its value must parse as. A key of the config file that is
// not here is a typo (or meant for another version) and refused.
constexpr std::array kRules{
    Rule{"app.identifier", Kind::FolderName},
    Rule{"app.productName", Kind::Text},
    Rule{"assets.dir", Kind::Text},
    Rule{"save.library", Kind::Text},
    Rule{"gate.oldestYear", Kind::Year},
    Rule{"gate.validYear", Kind::Year},
    Rule{"probe.timeoutSeconds", Kind::Seconds},
    Rule{"probe.url", Kind::WebAddress},
    Rule{"links.store", Kind::WebAddress},
    Rule{"links.social", Kind::WebAddress},
    Rule{"links.privacy", Kind::WebAddress},
    Rule{"links.makerApps", Kind::WebAddress},
    Rule{"links.developerName", Kind::Text},
    Rule{"links.supportMail", Kind::Text},
    Rule{"ads.standIn", Kind::Text},
    Rule{"ads.configUrl", Kind::Text},
    Rule{"ads.admobBannerId", Kind::Text},
    Rule{"ads.admobInterstitialId", Kind::Text},
    Rule{"ads.saBannerPlacement", Kind::Whole},
    Rule{"ads.saInterstitialPlacement", Kind::Whole},
    Rule{"ads.saVideoPlacement", Kind::Whole},
    Rule{"ads.saTestMode", Kind::Text},
    Rule{"crosspromo.url", Kind::Text},
    Rule{"crosspromo.appId", Kind::Text},
};

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2200;
// The refusal message in checkConfigValues spells this limit out as text, so change both together.
constexpr double kMaxTimeoutSeconds = 600;
// Counted in bytes, as the file system does: an accented letter in UTF-8 takes two or more.
constexpr std::size_t kMaxFolderName = NAME_MAX;  // bytes

bool parsesAsYear(const std::string& v) {
    // The length cap keeps the sum below from overflowing. Together with the range it means
    // exactly four digits: "0190" is 190 and is refused.
    if (v.empty() || v.size() > 4) return false;
    int year = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return false;
        year = year * 10 + (c - '0');
    }
    return year >= kFirstYear && year <= kLastYear;
}

bool parsesAsSeconds(const std::string& v) {
    // Must come first, because strtod by itself would also take "0x10", "inf", "1e3" and leading
    // spaces.
    if (!isPlainDecimal(v)) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    const double s = std::strtod(v.c_str(), &end);
    // The end test also catches a locale whose decimal mark is a comma, where reading "1.5" stops
    // at the point. Zero is refused, 600 is accepted.
    return *end == '\0' && errno == 0 && std::isfinite(s) && s > 0 && s <= kMaxTimeoutSeconds;
}

bool parsesAsWebAddress(const std::string& v) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (v.size() > scheme.size() && v.compare(0, scheme.size(), scheme) == 0) {
            for (char c : v) {
                // Refuses spaces and control characters; the cast lets the bytes of non-ASCII
                // characters through.
                if (static_cast<unsigned char>(c) <= ' ') return false;
            }
            return true;
        }
    }
    return false;
}

bool parsesAsWhole(const std::string& v) {
    const std::optional<int> n = engine::Config::parseInt(v);
    // "-0" is not below zero as a number, so the sign itself is tested as well.
    return n && *n >= 0 && v.front() != '-';
}

// One folder name: the data folder is this name inside the data home, never above or beside it,
// and a name the file system can make.
bool parsesAsFolderName(const std::string& v) {
    return !v.empty() && v.size() <= kMaxFolderName && v != "." && v != ".." &&
           v.find('/') == std::string::npos;
}

// The years the gate will accept, as it will take them: a year that is not configured is its
// default, which moves with the calendar.
std::string checkGateYears() {
    const bool hasOldest = engine::Config::has("gate.oldestYear");
    const bool hasValid = engine::Config::has("gate.validYear");
    // With neither year configured there is no configured value to blame.
    if (!hasOldest && !hasValid) return "";
    // Taken from ParentLock so that the check compares the very years the gate will use. Equal
    // years pass; an oldest year of 2015 with a valid year of 2010 does not.
    const int oldest = shell::ParentLock::configuredOldestYear();
    const int valid = shell::ParentLock::configuredValidYear();
    if (oldest <= valid) return "";
    const auto named = [](const char* key, bool configured, int year) {
        return std::string(key) + " (" + std::to_string(year) +
               (configured ? "" : ", its default") + ")";
    };
    // The line names where a configured year comes from; with both configured, the oldest.
    const char* blamed = hasOldest ? "gate.oldestYear" : "gate.validYear";
    return "config " + engine::Config::origin(blamed) + ": " +
           named("gate.oldestYear", hasOldest, oldest) + " is after " +
           named("gate.validYear", hasValid, valid) + ": no year would open the parent gate";
}

std::string refused(const Rule& rule, const std::string& value, std::string_view takes) {
    return "config " + engine::Config::origin(rule.key) + ": " + std::string(rule.key) + " takes " +
           std::string(takes) + ", not '" + value + "'";
}

}  // namespace

bool isPlainDecimal(const std::string& v) {
    // Without a point, substr takes the whole text and the fraction is set to "0" so that it
    // passes. "5." and ".5" each leave an empty part and fail; "1.2.3" fails because its fraction,
    // "2.3", still holds a point.
    const auto point = v.find('.');
    const std::string whole = v.substr(0, point);
    const std::string fraction = point == std::string::npos ? "0" : v.substr(point + 1);
    auto digits = [](const std::string& part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
    };
    return digits(whole) && digits(fraction);
}

std::string checkConfigValues() {
    // Only keys from the file are looked up here. An unknown key is reported before any bad value.
    for (const std::string& key : engine::Config::fileKeys()) {
        const bool known = std::any_of(kRules.begin(), kRules.end(),
                                       [&key](const Rule& rule) { return rule.key == key; });
        if (!known) return "config " + engine::Config::origin(key) + ": unknown key " + key;
    }
    for (const Rule& rule : kRules) {
        // Keys that are not configured are skipped, but one configured as empty is tested like any
        // other value.
        if (!engine::Config::has(rule.key)) continue;
        const std::string value = engine::Config::get(rule.key, "");
        // Stays empty while the value is acceptable. A new Kind without a case below would
        // therefore accept everything.
        std::string takes;
        switch (rule.kind) {
            case Kind::Text:
                break;
            case Kind::Year:
                if (!parsesAsYear(value)) {
                    takes = "a year from " + std::to_string(kFirstYear) + " to " +
                            std::to_string(kLastYear);
                }
                break;
            case Kind::Seconds:
                if (!parsesAsSeconds(value)) {
                    takes = "a number of seconds above 0, at most 600, in plain decimal";
                }
                break;
            case Kind::WebAddress:
                if (!parsesAsWebAddress(value)) takes = "an http:// or https:// address";
                break;
            case Kind::Whole:
                if (!parsesAsWhole(value)) takes = "a whole number in plain decimal";
                break;
            case Kind::FolderName:
                if (!parsesAsFolderName(value)) {
                    takes = "one folder name (not empty, not . or .., without /, at most " +
                            std::to_string(kMaxFolderName) + " bytes)";
                }
                break;
        }
        if (!takes.empty()) return refused(rule, value, takes);
    }
    return checkGateYears();
}

}  // namespace app
