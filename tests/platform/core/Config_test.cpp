/*
 * Checks how settings are parsed from a file, refused with a message, overridden by the
 * environment and read as integers. The tests write small files into a scratch folder, load them
 * and then query the static Config interface. Since those settings are shared by the whole
 * process, the fixture resets them before and after each test.
 */
#include "platform/core/Config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class ConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Config::reset();
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("lg-config-" + std::to_string(static_cast<long>(getpid())));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        engine::Config::reset();
        std::filesystem::remove_all(dir_);
    }

    // Binary mode keeps bytes such as \r\n and NUL as given. The temporary stream closes at the
    // end of its statement, so the file is complete before its path is returned.
    std::string write(const std::string& name, const std::string& bytes) {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path dir_;
};

// Blanks around keys and values, the \r of a CRLF ending and the leading byte-order mark must all
// vanish. A '#' after a value opens a comment when a space or tab stands before it.
TEST_F(ConfigTest, ReadsKeyValueLinesWithCommentsAndBlankLines) {
    // A byte-order mark first, as some editors write it.
    const std::string path = write("good.cfg",
                                   "\xef\xbb\xbf# the parent gate\n"
                                   "\n"
                                   "  gate.validYear =  2006  \n"
                                   "links.store = https://store.example.org/x # the shop\r\n"
                                   "app.productName = Lettres é\n"
                                   "links.privacy = https://example.org/a#b\t# a comment\n"
                                   "links.social = x#y#\n");
    std::string error;
    ASSERT_TRUE(engine::Config::loadFile(path, error)) << error;
    EXPECT_EQ(engine::Config::get("gate.validYear", ""), "2006");
    EXPECT_EQ(engine::Config::get("links.store", ""), "https://store.example.org/x");
    // A '#' inside a value is no comment.
    EXPECT_EQ(engine::Config::get("links.privacy", ""), "https://example.org/a#b");
    EXPECT_EQ(engine::Config::get("links.social", ""), "x#y#");
    // Keys come back sorted, not in file order: gate.validYear is the first setting in the file
    // but second here.
    EXPECT_EQ(engine::Config::fileKeys(),
              (std::vector<std::string>{"app.productName", "gate.validYear", "links.privacy",
                                        "links.social", "links.store"}));
    EXPECT_EQ(engine::Config::get("app.productName", ""), "Lettres é");
    EXPECT_EQ(engine::Config::origin("gate.validYear"), path + " line 3");
    EXPECT_EQ(engine::Config::origin("probe.url"), "");
}

TEST_F(ConfigTest, RefusesAFileThatDoesNotParseAndNamesTheLine) {
    struct Case {
        std::string name;
        std::string bytes;
        std::string named;
    };
    // Explicit lengths (10 and 14) keep the embedded NUL bytes, which would otherwise end the
    // string. "\x7f" stands apart from "ELF" because the hex escape would take in the E. The
    // surrogate bytes encode U+D800, which UTF-8 forbids, and the huge file passes 1 MiB by just
    // 22 bytes.
    const std::vector<Case> cases = {
        {"garbage", "gate.validYear = 2000\nthis is not a setting\n",
         "line 2: expected key = value"},
        {"no-key", "= 5\n", "line 1: not a key"},
        {"spaced-key", "gate valid year = 5\n", "line 1: not a key"},
        {"binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0",
                     10) +
             "\n",
         "line 1 is not text"},
        {"latin1", "app.productName = caf\xe9\n", "line 1 is not text"},
        {"nul", std::string("a = b\nc = d\0e\n", 14), "line 2 is not text"},
        {"surrogate", "app.productName = \xed\xa0\x80\n", "line 1 is not text"},
        {"twice", "gate.validYear = 2000\n# again\ngate.validYear = 2001\n",
         "line 3: gate.validYear is given twice (first on line 1)"},
        {"huge", "gate.validYear = 2000\n" + std::string(1024 * 1024, '#'), "larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the settings between cases, so that the last check in the loop sees only what
        // this file left behind. Several cases hold a valid gate.validYear before the bad part,
        // and even that must not be kept.
        engine::Config::reset();
        std::string error;
        EXPECT_FALSE(engine::Config::loadFile(write(c.name, c.bytes), error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_NE(error.find(c.name), std::string::npos) << "names the file: " << error;
        // Nothing of a refused file is used.
        EXPECT_EQ(engine::Config::get("gate.validYear", "none"), "none");
    }
}

TEST_F(ConfigTest, RefusesWhatIsNotARegularFile) {
    std::string error;
    EXPECT_FALSE(engine::Config::loadFile(dir_.string(), error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(engine::Config::loadFile((dir_ / "absent.cfg").string(), error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
}

// The variable is set after the load, so get() has to consult the environment when called. Once it
// is unset, the value from the file shows again. The ASSERT comes before setenv, so an early
// return leaves no variable behind for other tests.
TEST_F(ConfigTest, EnvironmentOverridesTheFileAndSaysSo) {
    std::string error;
    ASSERT_TRUE(engine::Config::loadFile(write("a.cfg", "probe.url = http://a/\n"), error));
    setenv("LG_PROBE_URL", "http://b/", 1);
    EXPECT_EQ(engine::Config::get("probe.url", ""), "http://b/");
    EXPECT_EQ(engine::Config::origin("probe.url"), "environment LG_PROBE_URL");
    unsetenv("LG_PROBE_URL");
    EXPECT_EQ(engine::Config::get("probe.url", ""), "http://a/");
}

// Anything but an optional minus and digits that fit an int yields the fallback, here 7.
// 2147483648 and -2147483649 lie one step outside the 32-bit range.
TEST_F(ConfigTest, GetIntTakesPlainDecimalOnly) {
    for (const char* bad : {"abc", "12abc", "99999999999999999999", "", "+5", "0x10", " 5", "5 ",
                            "1e3", "-", "2147483648", "-2147483649"}) {
        engine::Config::set("gate.validYear", bad);
        EXPECT_EQ(engine::Config::getInt("gate.validYear", 7), 7) << bad;
    }
    engine::Config::set("gate.validYear", "-12");
    EXPECT_EQ(engine::Config::getInt("gate.validYear", 7), -12);
    engine::Config::set("gate.validYear", "-2147483648");
    // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
    EXPECT_EQ(engine::Config::getInt("gate.validYear", 7), -2147483647 - 1);
}

}  // namespace
