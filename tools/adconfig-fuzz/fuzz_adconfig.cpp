// libFuzzer target for the advertising configuration's check. Built and run by fuzz.sh; not part
// of the normal build.
//
// Besides "no crash, no hang, no huge allocation", it checks that a document is accepted exactly
// when every value it needs is readable, that the check gives the same answer for the text and
// for its parsed tree, and that an accepted document's values are what its members say.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ads/AdConfiguration.h"
#include "platform/web/JsonNode.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto config = ads::AdConfiguration::read(text, error);
    check(config.has_value() == error.empty());
    if (size > ads::AdConfiguration::kMaxBytes) {
        check(!config);
        return 0;
    }

    const engine::JsonParseResult parsed = engine::JsonNode::parse(text);
    if (!parsed.ok()) {
        check(!config);
        return 0;
    }
    std::string treeError;
    const auto fromTree = ads::AdConfiguration::fromTree(parsed.root, treeError);
    check(fromTree.has_value() == config.has_value());
    if (!config) return 0;

    const engine::JsonNode& root = parsed.root;
    check(!config->update.empty() && config->update == root["update"].text());
    check(root["interstitial"]["admob"].toInt() == config->admob);
    check(root["interstitial"]["saVideo"].toInt() == config->saVideo);
    check(root["interstitial"]["saIntertitial"].toInt() == config->saIntertitial);
    check(config->admobBanner == (root["banners"]["admobBanner"].text() == "True"));
    check(config->saBanner == (root["banners"]["saBanner"].text() == "True"));
    return 0;
}
