// The punctuation sentences against the rules the game relies on.
#include "games/language/punctuation/PunctuationBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/games/language/RealFont.h"

using namespace games::layout;

namespace {

// The tray holds a piece every 200 units from -200, inside the group's width.
constexpr std::size_t kTrayPlaces = 3;

TEST(PunctuationBankTest, RowsAreSentencesWithOneToThreeMarksApart) {
    const auto& rows = games::punctuationSentences();
    std::set<std::string_view> marksUsed;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Tokens t = rows[r];
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_GE(t.size(), 8u);
        EXPECT_LE(t.size(), static_cast<std::size_t>(kMaxBankTokens));
        // Stops the test before back() and front() are called, which are undefined on an empty
        // row.
        ASSERT_FALSE(t.empty());
        EXPECT_TRUE(t.back() == "." || t.back() == "?");
        EXPECT_FALSE(isMark(t.front()));
        std::size_t marks = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (!isMark(t[i])) {
                // A word never carries a mark of its own: every mark is a piece to place.
                for (std::string_view m : kMarks) {
                    // A token such as "Science," would fail here, because its comma has to be a
                    // token of its own.
                    EXPECT_EQ(t[i].find(m), std::string_view::npos) << t[i];
                }
                continue;
            }
            ++marks;
            marksUsed.insert(t[i]);
            if (i > 0) {
                // Looking back one token is enough to catch any neighbouring pair, and the first
                // token has already been checked not to be a mark.
                EXPECT_FALSE(isMark(t[i - 1])) << "two marks side by side at " << i;
            }
        }
        EXPECT_GE(marks, 1u);
        // Each mark in the row takes one tray place, so a fourth would have nowhere to go.
        EXPECT_LE(marks, kTrayPlaces);
    }
    // Gathered over all the rows: each of the five marks must appear in at least one sentence, and
    // no other may.
    EXPECT_EQ(marksUsed, (std::set<std::string_view>{",", ":", ".", "?", ";"}));
}

// Rows are counted from zero. Row 12 has 13 tokens, three of them marks, so it also reaches the
// upper limit for marks.
TEST(PunctuationBankTest, TheQuotedRowsStandAsWritten) {
    const auto& rows = games::punctuationSentences();
    const std::vector<std::string_view> row3{"Who", "let", "the",  "cat", "out",
                                             "of",  "the", "cage", "?"};
    const std::vector<std::string_view> row12{"Have", "you",     "read", "the",  "books",
                                              "on",   "History", ",",    "Math", ",",
                                              "and",  "Science", "?"};
    // The form of std::equal with both end iterators also compares lengths, so a row with a token
    // missing or added fails.
    EXPECT_TRUE(std::equal(rows[3].begin(), rows[3].end(), row3.begin(), row3.end()));
    EXPECT_TRUE(std::equal(rows[12].begin(), rows[12].end(), row12.begin(), row12.end()));
}

TEST(PunctuationBankTest, EverySentenceFitsOnTheScreen) {
    ASSERT_TRUE(languagetest::realFontLoaded());
    const auto& rows = games::punctuationSentences();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<float> widths;
        for (std::string_view t : rows[r]) {
            // Widths are scaled by the group's scale here, so that the line widths can be compared
            // with the limit.
            widths.push_back(languagetest::fontWidth(t, games::kPunctuationFontSize) *
                             games::kPunctuationGroupScale);
        }
        // The sentence is split in two: the first top tokens form the upper line and the rest the
        // lower. With 13 tokens and a top of 7, the lower line gets 6. The wider line decides
        // whether the row fits.
        const auto top = static_cast<std::size_t>(topCountKeepingMarks(rows[r]));
        const float topWidth = lineWidth(std::span(widths).first(top));
        const float bottomWidth = lineWidth(std::span(widths).subspan(top));
        EXPECT_LE(std::max(topWidth, bottomWidth), kMaxLineWidth) << "row " << r;
    }
}

}  // namespace
