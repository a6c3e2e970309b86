/*
 * Turns the text of the advertising configuration into a checked AdConfiguration. read refuses
 * oversized or malformed text and hands the parsed tree to fromTree, which fills a local value
 * with the help of the two name tables. The first unusable member ends the work with a message in
 * error, so a caller gets a complete value or none.
 */
#include "ads/AdConfiguration.h"

#include <array>

#include "platform/web/JsonNode.h"

namespace ads {
namespace {

// Ties a member name in the document to the field it fills. A new weight needs a field, a row and
// a larger array size, while the loop in fromTree stays as it is.
struct WeightMember {
    const char* name;
    int AdConfiguration::*field;
};
constexpr std::array<WeightMember, 3> kWeights{{
    {"admob", &AdConfiguration::admob},
    {"saVideo", &AdConfiguration::saVideo},
    {"saIntertitial", &AdConfiguration::saIntertitial},
}};

struct SwitchMember {
    const char* name;
    bool AdConfiguration::*field;
};
constexpr std::array<SwitchMember, 2> kSwitches{{
    {"admobBanner", &AdConfiguration::admobBanner},
    {"saBanner", &AdConfiguration::saBanner},
}};

}  // namespace

std::optional<AdConfiguration> AdConfiguration::read(std::string_view text, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = "document larger than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    const engine::JsonParseResult parsed = engine::JsonNode::parse(text);
    if (!parsed.ok()) {
        error = parsed.error;
        return std::nullopt;
    }
    return fromTree(parsed.root, error);
}

std::optional<AdConfiguration> AdConfiguration::fromTree(const engine::JsonNode& root,
                                                         std::string& error) {
    AdConfiguration config;
    config.update = root["update"].text();
    // An empty text is what a missing member, null, an object or an array give.
    if (config.update.empty()) {
        error = "no \"update\"";
        return std::nullopt;
    }
    const engine::JsonNode weights = root["interstitial"];
    for (const auto& w : kWeights) {
        const std::optional<int> value = weights[w.name].toInt();
        if (!value) {
            error = std::string("\"interstitial\"/\"") + w.name + "\" is not a whole number";
            return std::nullopt;
        }
        config.*w.field = *value;
    }
    const engine::JsonNode banners = root["banners"];
    for (const auto& s : kSwitches) {
        const engine::JsonNode node = banners[s.name];
        // A missing switch has to be caught here: its empty text would otherwise compare unequal
        // to "True" and pass as a banner that is off.
        if (!node.exists()) {
            error = std::string("no \"banners\"/\"") + s.name + "\"";
            return std::nullopt;
        }
        config.*s.field = node.text() == "True";
    }
    return config;
}

}  // namespace ads
