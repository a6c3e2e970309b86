/*
 * Feeds argument lists to the option parser and checks both outcomes: a refused list gives no
 * options and a one-line error, an accepted one gives the parsed values. Bad values and spellings
 * come first, then the limits that must still pass. The category test empties the static game
 * registry and then adds a family, to see the parser, its error text and the printed list follow
 * what is registered. The last test searches the usage text for option names.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/GameRegistry.h"
#include "tests/families/tally/TallyFamily.h"
#include "tests/testkit/GlobalStateGuard.h"

namespace {

// One refused command line; `args` leaves out the program's name, as the parser expects.
struct Refused {
    std::vector<std::string> args;
    std::string named;  // what the message must contain
};

TEST(OptionsTest, RefusesValuesOutsideTheirRangeAndNamesTheOption) {
    // Stands for an existing regular file, which --data-dir must refuse because it is no folder.
    const std::string file = LG_BINARY_DIR "/CMakeCache.txt";
    // The values sit just past a limit or use a spelling that is not taken: 1000001 is one above
    // the largest --seconds, and "1e-1" is refused although 0.1 would be in range. The seeds
    // 4294967296 and 4294967297 would turn into 0 and 1 if cut to 32 bits, so they show that the
    // range is checked on the full number.
    const std::vector<Refused> cases = {
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "-inf"}, "--seconds"},
        {{"--seconds", "1e300"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "1000001"}, "--seconds"},
        {{"--seconds", "3s"}, "--seconds"},
        {{"--seconds", " 3"}, "--seconds"},
        {{"--seconds", ""}, "--seconds"},
        {{"--seconds", "0x10"}, "--seconds"},
        {{"--seconds", "+1"}, "--seconds"},
        {{"--seconds", "1e-1"}, "--seconds"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "4294967297"}, "--seed"},
        {{"--seed", "99999999999999999999999"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "+5"}, "--seed"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--seed", "0x10"}, "--seed"},
        {{"--category", "14"}, "--category"},
        {{"--category", "99"}, "--category"},
        {{"--category", "-1"}, "--category"},
        {{"--category", "1e1"}, "--category"},
        {{"--seed"}, "--seed needs a value"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--data-dir", file}, "--data-dir"},
    };
    for (const auto& c : cases) {
        // A case may hold an option alone, as {"--seed"} does, so the second argument is read only
        // when there is one.
        SCOPED_TRACE(c.args.size() > 1 ? c.args[0] + " '" + c.args[1] + "'" : c.args[0]);
        std::string error;
        EXPECT_FALSE(app::parseOptions(c.args, error).has_value());
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}

TEST(OptionsTest, TakesTheEdgesOfEachRange) {
    std::string error;
    // 4294967295 is 2^32 - 1, the largest seed that fits 32 bits.
    auto o =
        app::parseOptions({"--seed", "4294967295", "--category", "13", "--seconds", "0"}, error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(*o->seed, 4294967295u);
    EXPECT_EQ(*o->category, 13);
    EXPECT_EQ(*o->seconds, 0.0);

    o = app::parseOptions({"--seed", "0", "--category", "0", "--seconds", "1000000"}, error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(*o->seed, 0u);
    EXPECT_EQ(*o->category, 0);
    // Comparing doubles with == is sound here, since 0, 1000000 and 2.5 are all exact in binary.
    EXPECT_EQ(*o->seconds, 1e6);

    o = app::parseOptions({"--seconds", "2.5"}, error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(*o->seconds, 2.5);

    // A data folder that is there already, or is yet to be made.
    for (const std::string dir : {LG_BINARY_DIR, LG_BINARY_DIR "/not-made-yet"}) {
        o = app::parseOptions({"--data-dir", dir}, error);
        ASSERT_TRUE(o.has_value()) << error;
        EXPECT_EQ(*o->dataDir, dir);
    }
}

// --category takes what the category table has: a family's category once the family is
// registered, and the message lists the categories there are.
TEST(OptionsTest, TakesTheCategoriesOfTheTableAndAFamilysToo) {
    testkit::GlobalStateGuard guard;
    // With no family registered, the family's number must be refused first; otherwise the later
    // success would prove nothing about the registration.
    shell::GameRegistry::clear();
    const std::string family = std::to_string(tally::kCategory);
    std::string error;
    EXPECT_FALSE(app::parseOptions({"--category", family}, error).has_value());
    EXPECT_NE(error.find("0 to 13 (see --categories)"), std::string::npos) << error;

    shell::GameRegistry::addFamily(tally::tallyFamily());
    const auto o = app::parseOptions({"--category", family}, error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(*o->category, tally::kCategory);
    // Registering a family adds its one number and does not stretch the range, so 14 stays
    // refused. 4294967296 would become the valid category 0 if cut to 32 bits.
    for (const std::string refused : {"14", "20", "22", "4294967296"}) {
        EXPECT_FALSE(app::parseOptions({"--category", refused}, error).has_value()) << refused;
        EXPECT_NE(error.find("0 to 13 or " + family + " (see --categories), not '" + refused),
                  std::string::npos)
            << error;
    }

    // In the level screen's order: play-all, the shell's rows, the family's, play-all.
    const std::string list = app::categoryList();
    EXPECT_EQ(list.find("0\tmixed\n1\tmultiplication\n"), 0u) << list;
    // The leading newline ties the match to the start of a row, and the unbroken text proves that
    // the family's row stands directly between 12 and 13.
    EXPECT_NE(list.find("\n12\talphabetical order\n" + family + "\ttallies\n13\tmixed\n"),
              std::string::npos)
        << list;
    // The last row, "13\tmixed\n", is nine characters long, counting the tab and the newline.
    EXPECT_EQ(list.substr(list.size() - 9), "13\tmixed\n");
}

TEST(OptionsTest, UsageNamesEveryOption) {
    const std::string text = app::usage();
    // This is a plain substring search, but "--category" is not contained in "--categories", so
    // each of the two has to appear by itself.
    for (const char* option : {"--headless", "--seconds", "--scene", "--category", "--seed",
                               "--log", "--data-dir", "--screenshot", "--autoplay", "--assets",
                               "--config", "--fullscreen", "--categories", "--help"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
    std::string error;
    const auto o = app::parseOptions({"--categories"}, error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_TRUE(o->listCategories);
}

}  // namespace
