/*
 * Exercises app::checkConfigValues, which looks at the current engine::Config values and returns
 * an empty string when they are acceptable, or a message naming the offending setting. Values
 * reach it by three routes here: set(), a config file written to a temporary folder, and
 * environment variables. Config is shared by the whole process, so each scenario resets it before
 * putting its own values in, and the check runs last.
 */
#include "app/ConfigRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "shell/gate/ParentLock.h"
#include "tests/testkit/TempFolder.h"

namespace {

// Resetting on both sides keeps a test from inheriting settings and from leaving its own behind
// for other tests in the same process.
struct ConfigRulesTest : ::testing::Test {
    void SetUp() override { engine::Config::reset(); }
    void TearDown() override { engine::Config::reset(); }

    // Loads `text` as the config file; its path, for the messages.
    std::string loadFile(const std::string& text) {
        const std::string path = (folder_.path() / "game.cfg").string();
        // The stream is a temporary, destroyed at the end of this statement; that flushes and
        // closes the file before loadFile reads it.
        std::ofstream(path) << text;
        std::string error;
        // ASSERT_TRUE would not compile here, as it returns without a value and this function
        // returns a string.
        EXPECT_TRUE(engine::Config::loadFile(path, error)) << error;
        return path;
    }

    testkit::TempFolder folder_;
};

TEST_F(ConfigRulesTest, RefusesValuesThatDoNotParseAndNamesKeyAndValue) {
    struct Case {
        std::string key;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"gate.validYear", "abc"},
        {"gate.validYear", "2006.5"},
        {"gate.validYear", "-2000"},
        {"gate.oldestYear", "20000"},
        {"gate.oldestYear", ""},
        {"probe.timeoutSeconds", "0"},
        {"probe.timeoutSeconds", "nan"},
        {"probe.timeoutSeconds", "soon"},
        {"probe.url", "ftp://x.example"},
        {"links.privacy", "javascript:alert(1)"},
        {"links.store", "https://a b"},
        // Numbers in plain decimal only.
        {"gate.validYear", "+2000"},
        {"probe.timeoutSeconds", "1e-300"},
        {"probe.timeoutSeconds", "+5"},
        {"probe.timeoutSeconds", "0x10"},
        {"probe.timeoutSeconds", ".5"},
        {"probe.timeoutSeconds", "5."},
        {"ads.saBannerPlacement", "0x10"},
        {"ads.saInterstitialPlacement", "+5"},
        {"ads.saVideoPlacement", "-1"},
        {"ads.saVideoPlacement", ""},
        // The data folder's name stays one name inside the data home.
        {"app.identifier", ""},
        {"app.identifier", "."},
        {"app.identifier", ".."},
        {"app.identifier", "../../../x"},
        {"app.identifier", "org/example"},
        {"app.identifier", std::string(256, 'a')},  // longer than a file system takes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " = '" + c.value + "'");
        // Without this reset a bad value from an earlier row would stay set, and the message could
        // name that key instead of the row's own.
        engine::Config::reset();
        engine::Config::set(c.key, c.value);
        const std::string error = app::checkConfigValues();
        EXPECT_NE(error.find(c.key), std::string::npos) << error;
        // The quotes make the search meaningful for empty values too: it then looks for '' rather
        // than for an empty string, which is found in any text.
        EXPECT_NE(error.find("'" + c.value + "'"), std::string::npos) << error;
    }
}

TEST_F(ConfigRulesTest, NamesTheFileLineOrTheEnvironmentVariable) {
    const std::string path = loadFile("# gate\ngate.oldestYear = 1920\ngate.validYear = abc\n");
    EXPECT_NE(app::checkConfigValues().find(path + " line 3"), std::string::npos)
        << app::checkConfigValues();

    engine::Config::reset();
    // The variable's name is the key in capitals with LG_ in front and the dot turned into an
    // underscore: probe.timeoutSeconds becomes LG_PROBE_TIMEOUTSECONDS.
    setenv("LG_PROBE_TIMEOUTSECONDS", "-3", 1);
    EXPECT_NE(app::checkConfigValues().find("environment LG_PROBE_TIMEOUTSECONDS"),
              std::string::npos);
    // The environment belongs to the process, so the variable has to go before the next check, or
    // its error could be reported in place of the banner one.
    unsetenv("LG_PROBE_TIMEOUTSECONDS");
    setenv("LG_ADS_SABANNERPLACEMENT", "+5", 1);
    EXPECT_NE(app::checkConfigValues().find("environment LG_ADS_SABANNERPLACEMENT"),
              std::string::npos);
    unsetenv("LG_ADS_SABANNERPLACEMENT");
}

TEST_F(ConfigRulesTest, RefusesAKeyOfTheFileThatTheGameDoesNotKnow) {
    // The second key lacks the final "s" of probe.timeoutSeconds. The first line is valid, so the
    // exact comparison below also shows that nothing else is complained about.
    const std::string path = loadFile("probe.url = http://127.0.0.1/\nprobe.timeoutSecond = 5\n");
    EXPECT_EQ(app::checkConfigValues(),
              "config " + path + " line 2: unknown key probe.timeoutSecond");
}

// Each configured year is checked against the other as the gate takes it: configured, or its
// default (this year - 100 for the oldest, this year - 18 for the valid one).
TEST_F(ConfigRulesTest, RefusesAGateNoYearCanOpen) {
    // Both must be read before the loop loads any file: SetUp has just cleared the configuration,
    // so these calls return the defaults. In 2025 they would be 1925 and 2007.
    const int oldestDefault = shell::ParentLock::configuredOldestYear();
    const int validDefault = shell::ParentLock::configuredValidYear();
    struct Case {
        std::optional<int> oldest;  // none: not configured
        std::optional<int> valid;
        bool refused;
        std::string says;  // where the refusal points, and what it names
    };
    const auto year = [](int y) { return std::to_string(y); };
    // Rows sit on both sides of the limit: equal years pass, since one year still opens the gate,
    // and one year past that is refused. The 1920 row computes its expectation, because the
    // default oldest year moves with the calendar and is later than 1920 only from 2021 on.
    const std::vector<Case> cases = {
        {2010, 2000, true,
         "game.cfg line 1: gate.oldestYear (2010) is after gate.validYear (2000)"},
        {2010, 2010, false, ""},
        {std::nullopt, oldestDefault - 1, true,
         "game.cfg line 1: gate.oldestYear (" + year(oldestDefault) +
             ", its default) is after gate.validYear (" + year(oldestDefault - 1) + ")"},
        {std::nullopt, 1920, oldestDefault > 1920, "gate.validYear (1920)"},
        {validDefault + 1, std::nullopt, true,
         "game.cfg line 1: gate.oldestYear (" + year(validDefault + 1) +
             ") is after gate.validYear (" + year(validDefault) + ", its default)"},
        {2100, std::nullopt, true, "gate.oldestYear (2100)"},
        {std::nullopt, oldestDefault, false, ""},
        {validDefault, std::nullopt, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.oldest ? year(*c.oldest) : "-") + " to " +
                     (c.valid ? year(*c.valid) : "-"));
        engine::Config::reset();
        std::string file;
        if (c.oldest) file += "gate.oldestYear = " + year(*c.oldest) + "\n";
        if (c.valid) file += "gate.validYear = " + year(*c.valid) + "\n";
        loadFile(file);
        const std::string error = app::checkConfigValues();
        if (c.refused) {
            // The text is searched for, not compared whole, because the message also contains the
            // temporary folder's path, which differs between runs.
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
            EXPECT_NE(error.find("no year would open the parent gate"), std::string::npos);
        } else {
            EXPECT_EQ(error, "");
        }
    }
}

TEST_F(ConfigRulesTest, TakesGoodValuesAndKeysWithoutRules) {
    engine::Config::set("gate.oldestYear", "1926");
    engine::Config::set("gate.validYear", "2008");
    engine::Config::set("probe.timeoutSeconds", "2.5");
    engine::Config::set("probe.url", "http://127.0.0.1:8080/probe");
    engine::Config::set("links.store", "https://store.example.org/app?id=");
    engine::Config::set("app.productName", "anything at all");
    engine::Config::set("app.identifier", "org.example.learninggame");
    engine::Config::set("probe.timeoutSeconds", "15");
    engine::Config::set("ads.saVideoPlacement", "30");
    // set() is for tests and takes any key.
    engine::Config::set("no.such.key", "x");
    EXPECT_EQ(app::checkConfigValues(), "");
    // 255 characters is the longest identifier accepted; the 256-character one in the refusal
    // table is the first beyond it. The good values set above stay in place for this second check.
    engine::Config::set("app.identifier", std::string(255, 'a'));
    EXPECT_EQ(app::checkConfigValues(), "");
}

}  // namespace
