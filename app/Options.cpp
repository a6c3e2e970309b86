/*
 * Reads the command line in one pass from left to right into an Options value and stops at the
 * first argument it cannot accept. Failure is an empty result plus a message; a request for help
 * is an empty result with an empty message, which is how a caller tells them apart. Numbers go
 * through strict parsers that refuse signs, exponents and trailing text, and categories are
 * checked against the shell's table, which also supplies the wording of the error and the printed
 * list.
 */
#include "app/Options.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/ConfigRules.h"
#include "shell/CategoryTable.h"

namespace app {
namespace {

// A number in plain decimal and nothing else ("nan", "inf", "0x10", "+1" and "1e-1" are not).
bool parseNumber(const std::string& s, double& out) {
    if (!isPlainDecimal(s)) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    // A very long run of digits passes the plain decimal test but overflows a double; errno and
    // isfinite catch that. The output may have been written even when the result is false.
    return end && *end == '\0' && errno == 0 && std::isfinite(out);
}

// Decimal digits only, no sign, at most `max`.
bool parseWhole(const std::string& s, unsigned long long max, unsigned long long& out) {
    // 20 digits is the length of the largest 64-bit value. Leading zeros count towards it.
    if (s.empty() || s.size() > 20) return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        const unsigned digit = static_cast<unsigned>(c - '0');
        // Tests before multiplying, so the sum never passes max or wraps. With max 2147483647 and
        // 214748364 read so far, a 7 gives a limit of 214748364 and is taken; an 8 gives 214748363
        // and is refused. Needs max to be at least 9, or the subtraction could wrap.
        if (out > (max - digit) / 10) return false;
        out = out * 10 + digit;
    }
    return true;
}

// The categories there are, as runs of numbers: "0 to 13", "0 to 13 or 21", "0 to 13, 15 or 21".
std::string categoryNumbers() {
    std::vector<int> numbers;
    for (const shell::CategoryChoice& c : shell::categoryChoices()) numbers.push_back(c.category);
    // unique drops only neighbouring duplicates, so the sort must come first. A duplicate left in
    // would split a run, since the next number would not be one higher.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::vector<std::string> runs;
    // Each round handles one run, with j moving to its last number and i then jumping past it.
    // From 3, 4, 7 come "3 to 4" and "7".
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        runs.push_back(std::to_string(numbers[i]) +
                       (j > i ? " to " + std::to_string(numbers[j]) : std::string()));
        i = j + 1;
    }
    std::string out;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // The separator before the last run is " or ", those before it are commas; a single run
        // gets none.
        if (i > 0) out += i + 1 == runs.size() ? " or " : ", ";
        out += runs[i];
    }
    return out;
}

}  // namespace

const char* usage() {
    // Kept in step with the branches of parseOptions by hand.
    return "usage: learning-game [--headless] [--seconds S] [--scene NAME] [--category N]\n"
           "                     [--seed N] [--log] [--data-dir DIR] [--screenshot FILE.png]\n"
           "                     [--autoplay] [--assets DIR] [--config FILE] [--fullscreen]\n"
           "                     [--categories] [--help]\n";
}

std::string categoryList() {
    std::string out;
    for (const shell::CategoryChoice& c : shell::categoryChoices()) {
        // One line per table entry, number and meaning split by a tab, in the table's order and
        // without the merging categoryNumbers does.
        out += std::to_string(c.category) + "\t" + std::string(c.meaning) + "\n";
    }
    return out;
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current one, whatever it looks like, and moves i onto it so
        // the loop does not read it as an option. At the end of the list it sets the error itself,
        // so callers just return.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        double n = 0;
        unsigned long long whole = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--fullscreen") {
            o.fullScreen = true;
        } else if (a == "--categories") {
            o.listCategories = true;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            // Both ends are allowed: 0 and kMaxSeconds itself pass.
            if (!parseNumber(v, n) || n < 0 || n > kMaxSeconds) {
                error = "--seconds takes a number of seconds from 0 to " +
                        std::to_string(static_cast<long>(kMaxSeconds)) + ", not '" + v + "'";
                return std::nullopt;
            }
            o.seconds = n;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseWhole(v, kMaxSeed, whole)) {
                error = "--seed takes a whole number from 0 to " + std::to_string(kMaxSeed) +
                        ", not '" + v + "'";
                return std::nullopt;
            }
            // Keeps its value because kMaxSeed bounds it, which requires that limit to fit in 32
            // bits.
            o.seed = static_cast<std::uint32_t>(whole);
        } else if (a == "--category") {
            if (!value(v)) return std::nullopt;
            // The INT_MAX bound has to be tested first; it is what makes the cast to int keep the
            // number.
            if (!parseWhole(v, INT_MAX, whole) || !shell::isCategory(static_cast<int>(whole))) {
                error = "--category takes a category, " + categoryNumbers() +
                        " (see --categories), not '" + v + "'";
                return std::nullopt;
            }
            o.category = static_cast<int>(whole);
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            o.scene = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            std::error_code ec;
            // A path that does not exist yet is accepted; only an existing non-folder is refused.
            // The error_code forms do not throw on file system errors, and a path that cannot be
            // examined counts as not existing.
            if (v.empty() ||
                (std::filesystem::exists(v, ec) && !std::filesystem::is_directory(v, ec))) {
                error = "--data-dir takes a folder, not " + (v.empty() ? "''" : "the file " + v);
                return std::nullopt;
            }
            o.dataDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--assets") {
            if (!value(v)) return std::nullopt;
            o.assetsDir = v;
        } else if (a == "--config") {
            if (!value(v)) return std::nullopt;
            o.configFile = v;
        } else if (a == "--help" || a == "-h") {
            // Cleared explicitly because the caller's string may hold older text. Options read
            // before this one are dropped, and a bad argument placed earlier is reported instead
            // of the help.
            error = "";
            return std::nullopt;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Options that were not given keep the defaults of the Options type; one given twice keeps its
    // last value.
    return o;
}

}  // namespace app
