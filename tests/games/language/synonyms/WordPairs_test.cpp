// Data test of the synonym and antonym tables and the draw of a question's four balloon rows.
#include "games/language/synonyms/WordPairs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.h"

namespace games {
namespace {

// Fair answers a child could give, kept apart from the game's tables: the game must never show one
// of them on a wrong balloon beside the asked word.
const std::map<std::string, std::set<std::string>> kFairAntonyms{
    {"fast", {"slow"}},
    {"hot", {"cold"}},
    {"big", {"small", "little"}},
    {"happy", {"sad", "unhappy"}},
    {"up", {"down", "low", "under", "bottom"}},
    {"open", {"shut", "closed"}},
    {"day", {"night"}},
    {"wet", {"dry"}},
    {"hard", {"soft", "easy"}},
    {"full", {"empty"}},
    {"tall", {"short", "small", "low"}},
    {"old", {"new", "young"}},
    {"loud", {"quiet", "soft", "silent"}},
    {"early", {"late"}},
    {"heavy", {"light"}},
    {"come", {"go", "leave"}},
    {"push", {"pull"}},
    {"in", {"out"}},
    {"thick", {"thin", "narrow"}},
    {"clean", {"dirty"}},
    {"strong", {"weak"}},
    {"yes", {"no"}},
    {"win", {"lose"}},
    {"left", {"right"}},
    {"top", {"bottom"}},
    {"black", {"white"}},
    {"good", {"bad"}},
    {"front", {"back"}},
    {"float", {"sink"}},
    {"near", {"far"}},
    {"first", {"last"}},
    {"laugh", {"cry"}},
    {"high", {"low", "down", "bottom"}},
    {"give", {"take"}},
    {"awake", {"asleep"}},
    {"sweet", {"sour"}},
    {"smooth", {"rough"}},
    {"wide", {"narrow", "thin"}},
    {"always", {"never"}},
    {"before", {"after"}},
    {"over", {"under"}},
    {"hello", {"goodbye"}},
    {"sit", {"stand"}},
    {"rich", {"poor"}},
};
const std::map<std::string, std::set<std::string>> kFairSynonyms{
    {"begin", {"start"}},        {"big", {"large"}},     {"small", {"little", "tiny"}},
    {"happy", {"glad"}},         {"quick", {"fast"}},    {"noisy", {"loud"}},
    {"end", {"finish", "stop"}}, {"sad", {"unhappy"}},   {"angry", {"cross", "mad"}},
    {"pretty", {"lovely"}},      {"shout", {"yell"}},    {"sofa", {"couch"}},
    {"jump", {"leap", "hop"}},   {"cold", {"chilly"}},   {"rich", {"wealthy"}},
    {"tired", {"sleepy"}},       {"smart", {"clever"}},  {"quiet", {"silent"}},
    {"home", {"house"}},         {"gift", {"present"}},  {"talk", {"speak"}},
    {"rock", {"stone"}},         {"scared", {"afraid"}}, {"grin", {"smile"}},
    {"kind", {"caring"}},        {"choose", {"pick"}},   {"sick", {"ill"}},
    {"fix", {"mend"}},           {"easy", {"simple"}},   {"brave", {"bold"}},
    {"hurry", {"rush"}},         {"shop", {"store"}},    {"tasty", {"yummy"}},
    {"wet", {"damp"}},           {"giggle", {"laugh"}},
};

// Folds only A to Z and leaves other characters as they are. The lists of fair answers are keyed
// in small letters while the antonym questions begin with a capital, so "Fast" must become "fast"
// before a lookup.
std::string lower(std::string_view w) {
    std::string out(w);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Ties one table to its own list of fair answers, so one test body can run over both kinds. It
// owns neither: the span views the table's rows and the reference points at a map of this file, so
// both must outlive it.
struct Kind {
    const char* name;
    std::span<const WordPair> table;
    const std::map<std::string, std::set<std::string>>& fair;
};
// Stands below the two maps because objects of one source file are initialised in the order they
// are written, and each entry binds to its map.
const Kind kKinds[] = {{"antonyms", antonymTable(), kFairAntonyms},
                       {"synonyms", synonymTable(), kFairSynonyms}};

// Crosses two rows: the question of one and the answer of the other. Given the same row twice it
// checks the table's own pair, as with "Fast" and "slow". The lookup throws when the asked word
// has no list, so a caller must first make sure that it has one.
bool fairFor(const Kind& kind, int askedRow, int shownRow) {
    const auto& asked = kind.table[static_cast<std::size_t>(askedRow)];
    const auto& shown = kind.table[static_cast<std::size_t>(shownRow)];
    return kind.fair.at(lower(asked.question)).count(lower(shown.answer)) > 0;
}

// One or more letters from a to z and nothing else: a capital, blank, hyphen or digit fails it,
// and so does an empty word.
bool lowerWord(std::string_view w) {
    if (w.empty()) return false;
    for (char c : w) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

// Pins size and first row of each table, then the form and uniqueness of its rows. Adding or
// removing a row means changing the size expected here and the fair answers listed above.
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
        // Fatal on purpose: the lines below read row 0, which an empty table does not have.
        ASSERT_EQ(t.rows.size(), t.size);
        EXPECT_EQ(t.rows[0].question, t.first.question);
        EXPECT_EQ(t.rows[0].answer, t.first.answer);
        std::set<std::string> questions, answers;
        for (const WordPair& row : t.rows) {
            SCOPED_TRACE(std::string(row.question) + " / " + std::string(row.answer));
            EXPECT_TRUE(lowerWord(row.answer));
            // Steps over the leading capital so that the remainder can be held to small letters. A
            // question of one letter leaves nothing, which is why the check below accepts an empty
            // remainder.
            const std::string_view rest =
                t.capitalisedQuestion ? row.question.substr(1) : row.question;
            if (t.capitalisedQuestion) {
                EXPECT_TRUE(row.question[0] >= 'A' && row.question[0] <= 'Z');
            }
            EXPECT_TRUE(rest.empty() || lowerWord(rest));
            // Compared in capitals, so a pair that differs only in case counts as the same word.
            EXPECT_NE(upperCase(row.question), upperCase(row.answer));
            // No row twice and no two rows with one answer: two balloons never read the same
            // and no wrong balloon is a right answer too.
            EXPECT_TRUE(questions.insert(upperCase(row.question)).second) << "question twice";
            EXPECT_TRUE(answers.insert(upperCase(row.answer)).second) << "answer twice";
        }
    }
}

// Tries each ordered pair of an asked row r and another shown row s. A draw with harmless fillers
// must be accepted first, then s replaces one filler. A refusal after that can only come from s.
TEST(WordPairs, EveryAskedWordHasOneFairAnswerAmongTheBalloons) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const int rows = static_cast<int>(kind.table.size());
        for (int r = 0; r < rows; ++r) {
            const WordPair& asked = kind.table[static_cast<std::size_t>(r)];
            SCOPED_TRACE(std::string(asked.question));
            // Has to come before fairFor, whose lookup throws for a word without a list.
            ASSERT_TRUE(kind.fair.count(lower(asked.question))) << "no list of fair answers";
            ASSERT_TRUE(fairFor(kind, r, r)) << "the table's answer is not a fair one";
            // Fillers: rows whose answers are no fair answer to the asked word.
            std::vector<int> fillers;
            // Collected once for each asked word and used for each s. Rows that would be fair
            // answers are left out, since they would get the draw refused on their own account.
            for (int f = 0; f < rows; ++f) {
                if (f != r && !fairFor(kind, r, f)) fillers.push_back(f);
            }
            for (int s = 0; s < rows; ++s) {
                if (s == r) continue;
                // A right slot that is neither row's number, the shown row on another slot,
                // and two fillers that are neither.
                int slot = 0;
                while (slot == r || slot == s) ++slot;
                // Worked case: r = 0 and s = 1 give slot 2. With fillers 1, 2, 3, 4, 5 the loop
                // skips 1 (the shown row) and 2 (the slot's number) and draws {3, 4, 0, 5}.
                std::array<int, 4> drawn{};
                std::size_t next = 0;
                for (int k = 0; k < 4; ++k) {
                    if (k == slot) {
                        drawn[static_cast<std::size_t>(k)] = r;
                        continue;
                    }
                    while (fillers[next] == s || fillers[next] == slot) ++next;
                    // The index only moves forward, so no filler is used twice in one draw.
                    drawn[static_cast<std::size_t>(k)] = fillers[next++];
                }
                // The first place that is not the right slot: 1 when the right slot is 0,
                // otherwise 0.
                const std::size_t wrong = slot == 0 ? 1 : 0;
                ASSERT_TRUE(balloonRowsAcceptable(kind.table, slot, drawn))
                    << "the fillers alone are refused";
                // Only this entry changes after the accepted draw. In the worked case {3, 4, 0, 5}
                // becomes {1, 4, 0, 5}.
                drawn[wrong] = s;
                // Demands a refusal only where s would be a second right answer. For other rows
                // the test asks nothing.
                if (fairFor(kind, r, s)) {
                    EXPECT_FALSE(balloonRowsAcceptable(kind.table, slot, drawn))
                        << "shown beside it: " << kind.table[static_cast<std::size_t>(s)].answer;
                }
            }
        }
    }
}

TEST(WordPairs, UpperCase) {
    EXPECT_EQ(upperCase("Fast"), "FAST");
    // Characters that are not letters pass through unchanged.
    EXPECT_EQ(upperCase("good-bye 2"), "GOOD-BYE 2");
    EXPECT_EQ(upperCase(""), "");
}

TEST(WordPairs, BalloonDrawOverManyQuestions) {
    // A fixed seed gives the same draws on each run, so a failure can be repeated.
    engine::Random::seed(7u);
    const auto draw = [](int from, int to) { return engine::Random::range(from, to); };
    for (std::span<const WordPair> table : {antonymTable(), synonymTable()}) {
        std::map<int, int> shown;
        for (int question = 0; question < 4000; ++question) {
            // Runs through the slots 0 to 3 in turn. A row is barred while its number is the right
            // slot, so a fixed slot would keep one row from ever showing and the count at the end
            // would fall short.
            const int right = question % 4;
            std::array<int, 4> rows{};
            ASSERT_TRUE(drawBalloonRows(table, right, draw, rows));
            std::set<std::string> words;
            for (int r : rows) {
                EXPECT_NE(r, right) << "the row numbered as the right slot is never shown";
                // The row in the right slot is the asked one and is exempt. The other three must
                // not answer its question.
                EXPECT_TRUE(
                    r == rows[static_cast<std::size_t>(right)] ||
                    !fairAnswer(
                        table[static_cast<std::size_t>(rows[static_cast<std::size_t>(right)])],
                        table[static_cast<std::size_t>(r)].answer));
                words.insert(upperCase(table[static_cast<std::size_t>(r)].answer));
                ++shown[r];
            }
            // The set merges words that read alike in capitals, so fewer than four means two
            // balloons look the same.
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
    // Refused because rows 1 and 2 both read "TWO".
    EXPECT_FALSE(balloonRowsAcceptable(table, 0, {1, 2, 3, 4}));
    // The four words differ, but row 3 has the number of the right slot.
    EXPECT_FALSE(balloonRowsAcceptable(table, 3, {0, 1, 3, 4}));
    EXPECT_FALSE(balloonRowsAcceptable(table, 0, {1, 1, 3, 4}));
    EXPECT_FALSE(balloonRowsAcceptable(table, 0, {1, 3, 4, 5})) << "row out of the table";
    // Passes each rule: four different words, rows inside the table, and row 2 absent while slot 2
    // is the right one.
    EXPECT_TRUE(balloonRowsAcceptable(table, 2, {0, 1, 3, 4}));

    // A table where no draw can pass: the bound ends the loop.
    constexpr std::array<WordPair, 4> tooSmall{{{"a", "x"}, {"b", "y"}, {"c", "z"}, {"d", "w"}}};
    int draws = 0;
    std::array<int, 4> rows{};
    EXPECT_FALSE(drawBalloonRows(
        tooSmall, 0, [&draws](int, int to) { return ++draws % to; }, rows));
    // Four calls for each attempt, so the exact count shows that the loop ran to its bound and
    // stopped there.
    EXPECT_EQ(draws, 4 * kMaxBalloonDraws);
}

}  // namespace
}  // namespace games
