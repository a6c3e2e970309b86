// The three word-class banks against the rules the games rely on: row and target counts, every
// target word in the answer list in the exact form it stands in its row, the mark style of each
// bank, and every sentence fitting on the screen in the game font.
#include "games/language/wordclass/WordClassBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "tests/games/language/RealFont.h"

using games::WordClassBank;
using namespace games::layout;

namespace {

// Has to be the font size the word-class games draw at, or the fit test below measures a different
// sentence from the one on screen.
constexpr float kWordClassFontSize = 50;

// Either the last token of a row is "." on its own, or the full stop is part of the last word. In
// the second case an answer at the end of a row needs its full stop too.
enum class Marks { LoneFullStop, AttachedFullStop };

// What one bank is expected to hold. A change to a bank's rows or answers has to be matched in its
// entry here.
struct BankRow {
    const char* game;
    const WordClassBank& (*bank)();
    // Entry r of tokens and of targets belongs to row r of the bank, so the order of the rows
    // matters.
    std::array<int, 10> tokens;
    std::array<int, 10> targets;
    std::size_t answers;
    // Answers in the list that stand in none of the rows. They are counted rather than refused, so
    // the number must be kept exact.
    int answersInNoRow;
    Marks marks;
};

// The figures can be checked against each other. The noun targets add up to 30, while 37 answers
// less 8 unused leave 29, so one noun is a target in two rows. The verbs have 13 targets and 13
// answers, each used once.
const BankRow kBanks[] = {
    {"NounGame",
     games::nounBank,
     {10, 9, 9, 8, 8, 8, 9, 8, 12, 12},
     {3, 3, 3, 2, 3, 3, 3, 2, 4, 4},
     37,
     8,
     Marks::LoneFullStop},
    {"VerbGame",
     games::verbBank,
     {7, 9, 10, 8, 5, 6, 7, 9, 10, 13},
     {1, 1, 2, 1, 1, 1, 1, 1, 2, 2},
     13,
     0,
     Marks::AttachedFullStop},
    {"AdjectiveGame",
     games::adjectiveBank,
     {7, 8, 11, 10, 9, 9, 13, 6, 11, 6},
     {2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
     16,
     2,
     Marks::AttachedFullStop},
};

// Compares whole tokens, so case and an attached full stop both count.
bool isAnswer(const WordClassBank& bank, std::string_view token) {
    return std::find(bank.answers.begin(), bank.answers.end(), token) != bank.answers.end();
}

class WordClassBankTest : public ::testing::TestWithParam<BankRow> {};

TEST_P(WordClassBankTest, RowsHoldTheirCountsOfTokensAndTargets) {
    const BankRow& row = GetParam();
    const WordClassBank& bank = row.bank();
    for (std::size_t r = 0; r < bank.rows.size(); ++r) {
        const Tokens tokens = bank.rows[r];
        EXPECT_EQ(static_cast<int>(tokens.size()), row.tokens[r]) << row.game << " row " << r;
        EXPECT_LE(tokens.size(), static_cast<std::size_t>(kMaxBankTokens));
        std::set<std::string_view> found;
        for (std::string_view t : tokens) {
            if (!isAnswer(bank, t)) continue;
            // insert reports false for a word already seen, so a target standing twice in one row
            // fails here. The count below is therefore both of distinct words and of target
            // labels.
            EXPECT_TRUE(found.insert(t).second) << row.game << " row " << r << " repeats " << t;
        }
        EXPECT_EQ(static_cast<int>(found.size()), row.targets[r]) << row.game << " row " << r;
    }
}

TEST_P(WordClassBankTest, AnswerListHoldsEveryTargetAndNoMark) {
    const BankRow& row = GetParam();
    const WordClassBank& bank = row.bank();
    EXPECT_EQ(bank.answers.size(), row.answers) << row.game;
    int inNoRow = 0;
    std::set<std::string_view> distinct;
    for (std::string_view answer : bank.answers) {
        EXPECT_TRUE(distinct.insert(answer).second) << row.game << " lists twice: " << answer;
        // Only a lone mark is refused. An answer such as "smelly." passes, since its full stop is
        // part of the token.
        EXPECT_FALSE(isMark(answer)) << answer;
        const bool standsInARow = std::any_of(bank.rows.begin(), bank.rows.end(), [&](Tokens t) {
            return std::find(t.begin(), t.end(), answer) != t.end();
        });
        if (!standsInARow) ++inNoRow;
    }
    EXPECT_EQ(inNoRow, row.answersInNoRow) << row.game;
}

TEST_P(WordClassBankTest, FullStopsStandAsTheBankWantsThem) {
    const BankRow& row = GetParam();
    const WordClassBank& bank = row.bank();
    for (std::size_t r = 0; r < bank.rows.size(); ++r) {
        const Tokens tokens = bank.rows[r];
        // back() below may not be called on an empty row, so the test stops here instead of going
        // on.
        ASSERT_FALSE(tokens.empty());
        std::vector<std::string_view> lone;
        for (std::string_view t : tokens) {
            if (isMark(t)) lone.push_back(t);
        }
        if (row.marks == Marks::LoneFullStop) {
            EXPECT_EQ(tokens.back(), ".") << row.game << " row " << r;
            // Row 8 of the lone-stop bank also has a comma inside the sentence, and the marks are
            // compared in the order they stand.
            const std::vector<std::string_view> expected =
                r == 8 ? std::vector<std::string_view>{",", "."}
                       : std::vector<std::string_view>{"."};
            EXPECT_EQ(lone, expected) << row.game << " row " << r;
        } else {
            EXPECT_TRUE(lone.empty()) << row.game << " row " << r;
            // The length test is needed because a lone "." also ends with ".".
            EXPECT_TRUE(tokens.back().size() > 1 && tokens.back().ends_with("."))
                << row.game << " row " << r;
        }
    }
}

TEST_P(WordClassBankTest, EverySentenceFitsOnTheScreen) {
    // With the fallback's fixed advance the widths would say nothing about the real font, so the
    // test fails at once rather than measure them.
    ASSERT_TRUE(languagetest::realFontLoaded());
    const BankRow& row = GetParam();
    const WordClassBank& bank = row.bank();
    for (std::size_t r = 0; r < bank.rows.size(); ++r) {
        const Tokens tokens = bank.rows[r];
        std::vector<float> widths;
        for (std::string_view t : tokens) {
            widths.push_back(languagetest::fontWidth(t, kWordClassFontSize));
        }
        // Splits at the plain half: 13 tokens give 7 above and 6 below. Each line width includes a
        // gap per token, and the wider line is the one held against the limit.
        const auto top = static_cast<std::size_t>(halfRoundedUp(static_cast<int>(tokens.size())));
        const float topWidth = lineWidth(std::span(widths).first(top));
        const float bottomWidth = lineWidth(std::span(widths).subspan(top));
        EXPECT_LE(std::max(topWidth, bottomWidth), kMaxLineWidth) << row.game << " row " << r;
    }
}

// The game's name becomes the end of the test's name, so a failure shows which bank it came from.
INSTANTIATE_TEST_SUITE_P(Banks, WordClassBankTest, ::testing::ValuesIn(kBanks),
                         [](const auto& param) { return std::string(param.param.game); });

TEST(WordClassBankTest, TheQuotedRowsStandAsWritten) {
    const auto has = [](const WordClassBank& bank, std::vector<std::string_view> row) {
        return std::any_of(bank.rows.begin(), bank.rows.end(), [&](Tokens t) {
            // With both ends given, equal also compares the lengths, so a row that only begins
            // with these words does not match.
            return std::equal(t.begin(), t.end(), row.begin(), row.end());
        });
    };
    EXPECT_TRUE(has(games::nounBank(),
                    {"There", "are", "books", "and", "magazines", "on", "the", "shelf", "."}));
    EXPECT_TRUE(has(games::verbBank(),
                    {"That", "lady", "threw", "the", "candy", "wrapper", "on", "the", "road."}));
    // A target may be two words in one token, and then it gets one label and counts as one answer.
    EXPECT_TRUE(isAnswer(games::verbBank(), "can walk"));
    EXPECT_TRUE(isAnswer(games::adjectiveBank(), "smelly."));
}

}  // namespace
