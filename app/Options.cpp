#include "app/Options.h"

#include <cstdlib>

namespace app {
namespace {

bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

}  // namespace

const char* usage() {
    return "usage: learning-game [--headless] [--seconds S] [--scene NAME] [--category N]\n"
           "                     [--seed N] [--log] [--data-dir DIR] [--screenshot FILE.png]\n"
           "                     [--autoplay] [--assets DIR] [--config FILE]\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n) || n < 0) {
                error = "--seconds takes a number of seconds";
                return std::nullopt;
            }
            o.seconds = n;
        } else if (a == "--category" || a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n) || n < 0 || n != static_cast<double>(static_cast<long>(n))) {
                error = a + " takes a whole number";
                return std::nullopt;
            }
            if (a == "--seed") {
                o.seed = static_cast<unsigned>(n);
            } else {
                o.category = static_cast<int>(n);
            }
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            o.scene = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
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
            error = "";
            return std::nullopt;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
