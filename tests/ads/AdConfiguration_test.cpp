// The advertising configuration's check: what a document must hold to be cached and applied.
#include "ads/AdConfiguration.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ads::AdConfiguration;

// The first two arguments are member lists without their braces. The update text goes in as raw
// JSON, so a string must bring its own quotes: "\"7\"" gives a string and "12" a number.
std::string document(const std::string& interstitial, const std::string& banners,
                     const std::string& update = "\"7\"") {
    return R"({"update": )" + update + R"(, "interstitial": {)" + interstitial +
           R"(}, "banners": {)" + banners + "}}";
}

const std::string kWeights = R"("admob": 50, "saVideo": 25, "saIntertitial": 25)";
const std::string kBanners = R"("admobBanner": true, "saBanner": false)";

TEST(AdConfigurationTest, ReadsWeightsSwitchesAndVersionByTheirTextForm) {
    struct Case {
        std::string text;
        std::string update;
        int admob, saVideo, saIntertitial;
        bool admobBanner, saBanner;
    };
    // A whole number passes in any form, so 25.0 and "30" read as 25 and 30. A JSON true counts as
    // on, as does the string "True", but "true" in quotes is off. The weights reach both ends of
    // the int range; the lowest is written as a subtraction because 2147483648 does not fit an int
    // literal.
    const Case cases[] = {
        {document(kWeights, kBanners), "7", 50, 25, 25, true, false},
        {document(R"("admob": 25.0, "saVideo": "30", "saIntertitial": -4)",
                  R"("admobBanner": "True", "saBanner": "true")", "12"),
         "12", 25, 30, -4, true, false},
        {document(R"("admob": 0, "saVideo": 2147483647, "saIntertitial": "-2147483648")",
                  R"("admobBanner": false, "saBanner": true)", "\"2024-01\""),
         "2024-01", 0, 2147483647, -2147483647 - 1, false, true},
        // Anything but "True" is off; other members are ignored.
        {document(kWeights + R"(, "other": [1])", R"("admobBanner": 1, "saBanner": "TRUE")") + "",
         "7", 50, 25, 25, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto config = AdConfiguration::read(c.text, error);
        // Stops here on a refusal, since the lines below dereference the result.
        ASSERT_TRUE(config) << error;
        EXPECT_EQ(config->update, c.update);
        EXPECT_EQ(config->admob, c.admob);
        EXPECT_EQ(config->saVideo, c.saVideo);
        EXPECT_EQ(config->saIntertitial, c.saIntertitial);
        EXPECT_EQ(config->admobBanner, c.admobBanner);
        EXPECT_EQ(config->saBanner, c.saBanner);
    }
}

TEST(AdConfigurationTest, RefusesADocumentWithAnyValueUnreadable) {
    // Most entries start from the valid weights and banners and spoil one thing, so the refusal
    // can be put down to that. 2147483648 is one more than the largest accepted weight, and 25.5
    // has a fraction where 25.0 above has none. The last entry is a valid document followed by
    // kMaxBytes spaces, so only its length is wrong.
    const std::string cases[] = {
        "",
        "not json",
        document(kWeights, kBanners).substr(0, 40),  // truncated
        "[1, 2, 3]",
        document(kWeights, kBanners, "null"),
        document(kWeights, kBanners, "{}"),
        R"({"interstitial": {"admob": 50, "saVideo": 25, "saIntertitial": 25},
            "banners": {"admobBanner": true, "saBanner": false}})",  // no "update"
        document(R"("admob": 25.5, "saVideo": 25, "saIntertitial": 25)", kBanners),
        document(R"("admob": "25a", "saVideo": 25, "saIntertitial": 25)", kBanners),
        document(R"("admob": " 25", "saVideo": 25, "saIntertitial": 25)", kBanners),
        document(R"("admob": true, "saVideo": 25, "saIntertitial": 25)", kBanners),
        document(R"("admob": [50], "saVideo": 25, "saIntertitial": 25)", kBanners),
        document(R"("admob": 50, "saIntertitial": 25)", kBanners),
        document(R"("admob": 2147483648, "saVideo": 25, "saIntertitial": 25)", kBanners),
        document(R"("admob": 1e300, "saVideo": 25, "saIntertitial": 25)", kBanners),
        document(R"("admob": "99999999999999999999", "saVideo": 1, "saIntertitial": 1)", kBanners),
        document(kWeights, R"("admobBanner": true)"),
        R"({"update": 3, "interstitial": 5, "banners": {"admobBanner": true, "saBanner": true}})",
        R"({"update": 3, "interstitial": {"admob": 1, "saVideo": 1, "saIntertitial": 1},
            "banners": [true, false]})",
        std::string(100000, '[') + std::string(100000, ']'),  // deeply nested
        document(kWeights, kBanners) + std::string(AdConfiguration::kMaxBytes, ' '),
    };
    for (const std::string& text : cases) {
        // Cut to 120 characters, as the nested case alone is 200000 long.
        SCOPED_TRACE(text.substr(0, 120));
        // A fresh string for each text, so a message left by the previous one can't satisfy the
        // check that a refusal explains itself.
        std::string error;
        EXPECT_FALSE(AdConfiguration::read(text, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
