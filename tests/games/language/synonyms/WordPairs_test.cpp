// Data test of the synonym and antonym tables and the draw of a question's four balloon rows.
#include "games/language/synonyms/WordPairs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/core/Random.h"

namespace games {
namespace {

bool lowerWord(std::string_view w) {
    if (w.empty()) return false;
    for (char c : w) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

TEST(WordPairs, TablesHoldDistinctPairsInTheirForm) {
    struct Table {
        const char* name;
        std::span<const WordPair> rows;
        std::size_t size;
        WordPair first;
        bool capitalisedQuestion;
    };
    const Table tables[] = {
        {"antonyms", antonymTable(), 44, {"Fast", "slow"}, true},
        {"synonyms", synonymTable(), 35, {"begin", "start"}, false},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        ASSERT_EQ(t.rows.size(), t.size);
        EXPECT_EQ(t.rows[0].question, t.first.question);
        EXPECT_EQ(t.rows[0].answer, t.first.answer);
        std::set<std::string> questions, answers;
        for (const WordPair& row : t.rows) {
            SCOPED_TRACE(std::string(row.question) + " / " + std::string(row.answer));
            EXPECT_TRUE(lowerWord(row.answer));
            const std::string_view rest =
                t.capitalisedQuestion ? row.question.substr(1) : row.question;
            if (t.capitalisedQuestion) {
                EXPECT_TRUE(row.question[0] >= 'A' && row.question[0] <= 'Z');
            }
            EXPECT_TRUE(rest.empty() || lowerWord(rest));
            EXPECT_NE(upperCase(row.question), upperCase(row.answer));
            // No row twice and no two rows with one answer: two balloons never read the same
            // and no wrong balloon is a right answer too.
            EXPECT_TRUE(questions.insert(upperCase(row.question)).second) << "question twice";
            EXPECT_TRUE(answers.insert(upperCase(row.answer)).second) << "answer twice";
        }
    }
}

TEST(WordPairs, UpperCase) {
    EXPECT_EQ(upperCase("Fast"), "FAST");
    EXPECT_EQ(upperCase("good-bye 2"), "GOOD-BYE 2");
    EXPECT_EQ(upperCase(""), "");
}

TEST(WordPairs, BalloonDrawOverManyQuestions) {
    engine::Random::seed(7u);
    const auto draw = [](int from, int to) { return engine::Random::range(from, to); };
    for (std::span<const WordPair> table : {antonymTable(), synonymTable()}) {
        std::map<int, int> shown;
        for (int question = 0; question < 4000; ++question) {
            const int right = question % 4;
            std::array<int, 4> rows{};
            ASSERT_TRUE(drawBalloonRows(table, right, draw, rows));
            std::set<std::string> words;
            for (int r : rows) {
                EXPECT_NE(r, right) << "the row numbered as the right slot is never shown";
                words.insert(upperCase(table[static_cast<std::size_t>(r)].answer));
                ++shown[r];
            }
            EXPECT_EQ(words.size(), 4u);
        }
        // Every row comes up on some balloon.
        EXPECT_EQ(shown.size(), table.size());
    }
}

TEST(WordPairs, DrawRejectsRepeatedWordsAndGivesUpWhenItCannot) {
    // Rows 1 and 2 read alike in capitals; rows 0 to 4 leave only one admissible draw for slot 0.
    constexpr std::array<WordPair, 5> table{
        {{"a", "one"}, {"b", "two"}, {"c", "Two"}, {"d", "three"}, {"e", "four"}}};
    EXPECT_FALSE(balloonRowsAcceptable(table, 0, {1, 2, 3, 4}));
    EXPECT_FALSE(balloonRowsAcceptable(table, 3, {0, 1, 3, 4}));
    EXPECT_FALSE(balloonRowsAcceptable(table, 0, {1, 1, 3, 4}));
    EXPECT_FALSE(balloonRowsAcceptable(table, 0, {1, 3, 4, 5})) << "row out of the table";
    EXPECT_TRUE(balloonRowsAcceptable(table, 2, {0, 1, 3, 4}));

    // A table where no draw can pass: the bound ends the loop.
    constexpr std::array<WordPair, 4> tooSmall{{{"a", "x"}, {"b", "y"}, {"c", "z"}, {"d", "w"}}};
    int draws = 0;
    std::array<int, 4> rows{};
    EXPECT_FALSE(drawBalloonRows(
        tooSmall, 0, [&draws](int, int to) { return ++draws % to; }, rows));
    EXPECT_EQ(draws, 4 * kMaxBalloonDraws);
}

}  // namespace
}  // namespace games
