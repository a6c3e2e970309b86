// Where a sentence breaks into two lines and where each token goes.
#include "games/language/sentence/SentenceLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

using namespace games::layout;

namespace {

// The whole token has to be a single mark. A word with its full stop attached ("road."), a mark
// with a space before it and a doubled mark all count as words, and so does "!".
TEST(SentenceLayoutTest, OnlyALoneMarkIsAMark) {
    for (std::string_view mark : {",", ":", ".", "?", ";", "'"}) EXPECT_TRUE(isMark(mark)) << mark;
    for (std::string_view word : {"road.", "?!", "", " .", "a", "!", ".."}) {
        EXPECT_FALSE(isMark(word)) << word;
    }
}

TEST(SentenceLayoutTest, TopLineTakesHalfRoundedUp) {
    struct Case {
        int tokens, top;
    };
    // An odd count puts the extra token on the top line: 13 tokens split 7 and 6, 5 split 3 and 2.
    // No tokens give 0.
    for (Case c : {Case{9, 5}, {8, 4}, {1, 1}, {13, 7}, {5, 3}, {0, 0}}) {
        EXPECT_EQ(halfRoundedUp(c.tokens), c.top) << c.tokens << " tokens";
    }
}

TEST(SentenceLayoutTest, AMarkThatWouldStartTheBottomLineEndsTheTopLine) {
    constexpr std::array<std::string_view, 13> kLists{"Have", "you",     "read", "the",  "books",
                                                      "on",   "History", ",",    "Math", ",",
                                                      "and",  "Science", "?"};
    // Half of 13 rounded up is 7, so the bottom line would begin with token 7, the first ",". That
    // mark is taken up as well, which makes 8.
    EXPECT_EQ(topCountKeepingMarks(kLists), 8);
    // The rule looks at one token only: a second mark behind it stays on the bottom line.
    constexpr std::array<std::string_view, 4> kTwoMarks{"a", "b", ",", ";"};
    // Half of 4 is 2 and token 2 is ",", so the top line grows to 3. The ";" then starts the
    // bottom line.
    EXPECT_EQ(topCountKeepingMarks(kTwoMarks), 3);
    constexpr std::array<std::string_view, 8> kPlain{"I",  "like", "to",   "play",
                                                     "in", "the",  "snow", "."};
    // Token 4 is the word "in", so the plain half stands.
    EXPECT_EQ(topCountKeepingMarks(kPlain), 4);
    constexpr std::array<std::string_view, 1> kOne{"."};
    // The one token is already on the top line, so there is no token behind the split to look at.
    EXPECT_EQ(topCountKeepingMarks(kOne), 1);
}

TEST(SentenceLayoutTest, TokensFollowEachOtherWithAGapAndMarksCloseUp) {
    constexpr std::array<std::string_view, 5> kTokens{"ab", "cde", ".", "f", "?"};
    const std::array<float, 5> widths{20, 30, 5, 10, 6};
    const int top = 3;
    // Each token brings one gap with it, the last one too, so three tokens count three gaps.
    const float topWidth = lineWidth(std::span(widths).first(3));
    const float bottomWidth = lineWidth(std::span(widths).subspan(3));
    EXPECT_FLOAT_EQ(topWidth, 20 + 30 + 5 + 3 * kGap);
    EXPECT_FLOAT_EQ(bottomWidth, 10 + 6 + 2 * kGap);

    const float w = topWidth;  // the wider line sizes the group
    const auto places = placeTokens(kTokens, widths, top, w, 20);
    ASSERT_EQ(places.size(), 5u);
    const float start = -w / 2 + kLineStart;
    EXPECT_FLOAT_EQ(places[0].x, start);
    EXPECT_FLOAT_EQ(places[1].x, start + 20 + kGap);
    EXPECT_FLOAT_EQ(places[2].x, start + 20 + kGap + 30);  // glued to "cde"
    EXPECT_FLOAT_EQ(places[3].x, -w / 2 + 20);             // the bottom indent
    EXPECT_FLOAT_EQ(places[4].x, -w / 2 + 20 + 10);
    for (int i : {0, 1, 2}) EXPECT_FLOAT_EQ(places[static_cast<std::size_t>(i)].y, kTopLineY);
    for (int i : {3, 4}) EXPECT_FLOAT_EQ(places[static_cast<std::size_t>(i)].y, kBottomLineY);
    // The mark's width and gap are still reserved: the line ends short of the group's edge.
    EXPECT_FLOAT_EQ(w / 2 - (places[2].x + widths[2]), kLineStart + kGap);
}

TEST(SentenceLayoutTest, TheWiderLineWithoutMarksEndsTenInsideTheRightEdge) {
    constexpr std::array<std::string_view, 3> kTokens{"one", "two", "three"};
    const std::array<float, 3> widths{40, 45, 60};
    const float w = lineWidth(widths);
    const auto places = placeTokens(kTokens, widths, 3, w, 10);
    // The last token's own gap covers both margins: kLineStart before the first word and as much
    // again after the last.
    EXPECT_FLOAT_EQ(w / 2 - (places[2].x + widths[2]), kLineStart);
}

TEST(SentenceLayoutTest, AMarkFirstOnALineStartsIt) {
    constexpr std::array<std::string_view, 3> kTokens{"Yes", ",", "no"};
    const std::array<float, 3> widths{30, 5, 20};
    // The top count of 1 is passed in directly, so the "," does start the bottom line. It takes
    // the indent of 10 and must not close up on "Yes" from the line above.
    const auto places = placeTokens(kTokens, widths, 1, 100, 10);
    EXPECT_FLOAT_EQ(places[1].x, -50 + 10);
    EXPECT_FLOAT_EQ(places[1].y, kBottomLineY);
    EXPECT_FLOAT_EQ(places[2].x, -50 + 10 + 5 + kGap);
}

TEST(SentenceLayoutTest, ASentenceOfOneTokenLeavesTheBottomLineEmpty) {
    constexpr std::array<std::string_view, 1> kTokens{"Hello"};
    const std::array<float, 1> widths{50};
    // The top count is 1, so the bottom line has no tokens and its indent of 20 goes unused.
    const auto places = placeTokens(kTokens, widths, halfRoundedUp(1), lineWidth(widths), 20);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_FLOAT_EQ(places[0].y, kTopLineY);
}

}  // namespace
