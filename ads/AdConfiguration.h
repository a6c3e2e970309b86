#pragma once
// The remote advertising configuration, read and checked as a whole:
//
//   { "update": "7",
//     "interstitial": { "admob": 50, "saVideo": 25, "saIntertitial": 25 },
//     "banners": { "admobBanner": true, "saBanner": false } }
//
// "update" (a string or number, compared by its text form) versions the document. Each weight is
// a whole number within 32 bits, given as a number (25 or 25.0) or as a decimal string ("25");
// each banner switch is on only when its text form is exactly "True" (JSON true or the string
// "True"). Other members are ignored. A document that is not JSON, or lacks any of these six
// values or holds one in an unreadable form, is refused as a whole, so nothing of it is cached or
// applied.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class JsonNode;
}

namespace ads {

struct AdConfiguration {
    // Larger documents are refused unread; the real one is a few hundred bytes.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    std::string update;
    int admob = 0;
    int saVideo = 0;
    int saIntertitial = 0;
    bool admobBanner = false;
    bool saBanner = false;

    // The checked document, or nothing with `error` saying why.
    static std::optional<AdConfiguration> read(std::string_view text, std::string& error);
    // The same for a document already parsed.
    static std::optional<AdConfiguration> fromTree(const engine::JsonNode& root,
                                                   std::string& error);
};

}  // namespace ads
