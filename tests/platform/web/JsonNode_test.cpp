/*
 * Checks JsonNode's parsing, its lookup by key and index, the text form of values and the reading
 * of integers. Several tests share one document, which document() parses anew on each call. Bad
 * input is expected to show up in the results, as an error text, a node that does not exist or an
 * empty optional, and not as an exception.
 */
#include "platform/web/JsonNode.h"

#include <gtest/gtest.h>
#include "tests/testkit/CaseName.h"

namespace engine {
namespace {

// The numbers cover different ranges: 1e20 is beyond 64-bit integers, and 18446744073709551615 is
// the largest unsigned one.
const char* kDocument = R"({
  "s": "abc", "sTrue": "True", "sNum": "25", "empty": "",
  "i": 25, "neg": -7, "zero": 0, "whole": 25.0, "frac": 25.5, "tenth": 0.1, "negZero": -0.0,
  "exp": 1e2, "huge": 1e20, "u": 18446744073709551615,
  "t": true, "f": false, "n": null,
  "arr": [1, "two", {"k": "v"}], "obj": {"a": 1}
})";

// Only the root is returned and the parse result goes away, which relies on a node keeping its
// document alive.
JsonNode document() {
    JsonParseResult r = JsonNode::parse(kDocument);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.root;
}

struct TextCase {
    // Also becomes the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* key;
    const char* text;
};

class JsonTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(JsonTextTest, TextForm) {
    EXPECT_EQ(document()[GetParam().key].text(), GetParam().text);
}

// Whole numbers appear without a fraction: 25.0 gives "25" and -0.0 gives "0". Null, missing
// members, arrays and objects give the same empty text as an empty string, so text() alone cannot
// tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Members, JsonTextTest,
    ::testing::Values(TextCase{"s", "abc"}, TextCase{"sTrue", "True"}, TextCase{"empty", ""},
                      TextCase{"i", "25"}, TextCase{"neg", "-7"}, TextCase{"zero", "0"},
                      TextCase{"whole", "25"}, TextCase{"frac", "25.5"}, TextCase{"tenth", "0.1"},
                      TextCase{"negZero", "0"}, TextCase{"exp", "100"},
                      TextCase{"huge", "100000000000000000000"},
                      TextCase{"u", "18446744073709551615"}, TextCase{"t", "True"},
                      TextCase{"f", "False"}, TextCase{"n", ""}, TextCase{"missing", ""},
                      TextCase{"arr", ""}, TextCase{"obj", ""}),
    [](const auto& tp) { return std::string(tp.param.key); });

TEST(JsonNodeTest, IndexingNeverFails) {
    JsonNode root = document();
    // A null member exists, although its text is as empty as that of a missing one.
    EXPECT_TRUE(root["n"].exists());
    EXPECT_FALSE(root["missing"].exists());
    // Looking into a missing node gives another missing node, so a chain needs no checks in
    // between.
    EXPECT_FALSE(root["missing"]["deeper"][0].exists());
    EXPECT_FALSE(root["s"]["x"].exists());
    EXPECT_FALSE(root["obj"][0].exists());
    EXPECT_FALSE(root["arr"]["k"].exists());
    EXPECT_EQ(root["arr"][1].text(), "two");
    EXPECT_EQ(root["arr"][2]["k"].text(), "v");
    EXPECT_FALSE(root["arr"][3].exists());
    // A negative index is out of range; it does not count from the end.
    EXPECT_FALSE(root["arr"][-1].exists());

    EXPECT_EQ(root["arr"].size(), 3);
    EXPECT_EQ(root["obj"].size(), 1);
    // The size counts children, not the three characters of "abc".
    EXPECT_EQ(root["s"].size(), 0);
    EXPECT_EQ(root["missing"].size(), 0);
    EXPECT_EQ(JsonNode().size(), 0);
}

TEST(JsonNodeTest, NodeKeepsItsDocumentAlive) {
    JsonNode inner;
    {
        JsonParseResult r = JsonNode::parse(R"({"a": {"b": "kept"}})");
        // r is destroyed at the end of this block, leaving inner as the only handle on the
        // document.
        inner = r.root["a"]["b"];
    }
    EXPECT_EQ(inner.text(), "kept");
}

TEST(JsonNodeTest, SyntaxErrorsAreReportedNotThrown) {
    // The last text has balanced quotes but holds a byte that is not valid UTF-8.
    for (const char* text :
         {"", "{", "{\"a\":}", "[1,]", "nul", "{'a': 1}", "{\"a\": 1} x", "\"\xff\""}) {
        JsonParseResult r = JsonNode::parse(text);
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_FALSE(r.error.empty()) << text;
        EXPECT_FALSE(r.root.exists()) << text;
    }
}

TEST(JsonNodeTest, DeepNestingDoesNotCrash) {
    const int depth = 200000;
    std::string text = std::string(depth, '[') + std::string(depth, ']');
    JsonParseResult r = JsonNode::parse(text);
    // Both outcomes are accepted, as long as parsing returns. If it succeeds, root[0][0] is the
    // third array from the outside and holds one element; if it is refused, the missing nodes have
    // size 0.
    EXPECT_EQ(r.root[0][0].size(), r.ok() ? 1 : 0);
}

struct IntCase {
    const char* text;
    std::optional<int> value;
};

class JsonIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(JsonIntTest, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(JsonNode::parseInt(GetParam().text), GetParam().value) << GetParam().text;
}

// The limits are those of a 32-bit int, and one step past either gives no value. The lowest is
// written as -2147483647 - 1 because 2147483648 itself does not fit an int. Spaces and a plus sign
// are refused, not skipped.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonIntTest,
    ::testing::Values(IntCase{"25", 25}, IntCase{"-7", -7}, IntCase{"0", 0},
                      IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", -2147483647 - 1},
                      IntCase{"2147483648", std::nullopt}, IntCase{"-2147483649", std::nullopt},
                      IntCase{"", std::nullopt}, IntCase{"12a", std::nullopt},
                      IntCase{"1.5", std::nullopt}, IntCase{" 5", std::nullopt},
                      IntCase{"5 ", std::nullopt}, IntCase{"+5", std::nullopt},
                      IntCase{"-", std::nullopt}, IntCase{"True", std::nullopt}),
    [](const auto& tp) { return testkit::caseName(tp.param.text); });

TEST(JsonNodeTest, NodeToIntReadsTheTextForm) {
    JsonNode root = document();
    // 25.0 has the text "25" and so converts, just as the string "25" does; 25.5 does not and is
    // not rounded.
    EXPECT_EQ(root["whole"].toInt(), 25);
    EXPECT_EQ(root["sNum"].toInt(), 25);
    EXPECT_EQ(root["frac"].toInt(), std::nullopt);
    EXPECT_EQ(root["huge"].toInt(), std::nullopt);
    EXPECT_EQ(root["t"].toInt(), std::nullopt);
    EXPECT_EQ(root["missing"].toInt(), std::nullopt);
}

}  // namespace
}  // namespace engine
