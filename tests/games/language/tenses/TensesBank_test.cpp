// Data test of the two tenses banks and the pure steps that build a question from a row.
#include "games/language/tenses/TensesBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace games {
namespace {

// Adds nothing between the fragments, because the blanks are part of them: "We ", "are listening",
// " to ", "music." gives "We are listening to music."
std::string joined(const std::vector<std::string>& fragments) {
    std::string s;
    for (const auto& f : fragments) s += f;
    return s;
}

// Rows of each tense, as the scheduler's asked ranges and the tense buttons rely on.
std::set<int> rowsOf(const std::set<int>& singles, int from, int to) {
    // Both ends of the range are included: singles {0} with 2 to 8 gives 0 and 2 to 8, without 1.
    std::set<int> rows = singles;
    for (int r = from; r <= to; ++r) rows.insert(r);
    return rows;
}

// The rules every sentence row obeys: 3 to 10 fragments, none empty; the verb stands as one
// fragment exactly once, with no blank at its ends, and its neighbours hold the spaces.
void expectSentenceShape(std::string_view sentence, std::string_view verb) {
    const auto fragments = fragmentsOf(sentence);
    EXPECT_GE(fragments.size(), 3u);
    EXPECT_LE(fragments.size(), 10u);
    EXPECT_TRUE(std::none_of(fragments.begin(), fragments.end(),
                             [](const std::string& f) { return f.empty(); }));
    // Compares whole fragments, as the blanking does. One match means one blank; none would leave
    // the sentence without a gap.
    EXPECT_EQ(std::count(fragments.begin(), fragments.end(), std::string(verb)), 1);
    // Guards front() and back(), which must not be called on an empty view. A fatal check in a
    // helper leaves only the helper, so the calling test goes on with its next lines.
    ASSERT_FALSE(verb.empty());
    EXPECT_NE(verb.front(), ' ');
    EXPECT_NE(verb.back(), ' ');
    const std::string whole = joined(fragments);
    EXPECT_EQ(whole.find("  "), std::string::npos) << "double space in " << whole;
    EXPECT_TRUE(whole.back() == '.' || whole.back() == '!') << whole;
}

TEST(TensesBank, SentenceRowsHaveOneVerbFormMatchingTheBlank) {
    const auto rows = tensesSentenceRows();
    ASSERT_EQ(rows.size(), 28u);
    std::set<int> placesSeen;
    // No button has place -1, so the first row has nothing to repeat.
    int previousPlace = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TensesSentenceRow& row = rows[r];
        SCOPED_TRACE("row " + std::to_string(r) + ": " + std::string(row.sentence));
        expectSentenceShape(row.sentence, row.verb);
        EXPECT_EQ(std::count(row.forms.begin(), row.forms.end(), row.verb), 1)
            << "the blank must be filled by exactly one button";
        // Four different forms, so no two buttons read the same.
        EXPECT_EQ(std::set<std::string_view>(row.forms.begin(), row.forms.end()).size(), 4u);
        const int place = rightFormPlace(row.forms, row.verb);
        // Compares neighbouring rows of the bank only, so this is a rule about the order of the
        // rows: moving or inserting one can break it.
        EXPECT_NE(place, previousPlace) << "the right button stays where it was";
        placesSeen.insert(place);
        previousPlace = place;
    }
    EXPECT_EQ(placesSeen, (std::set<int>{0, 1, 2, 3}));
    // The row quoted for the game stands as given.
    EXPECT_EQ(fragmentsOf(rows[7].sentence),
              (std::vector<std::string>{"We ", "are listening", " to ", "music."}));
    // Places count from 0, so this is the third button.
    EXPECT_EQ(rightFormPlace(rows[7].forms, rows[7].verb), 2);
}

TEST(TensesBank, TenseWordsByRow) {
    const auto sentence = tensesSentenceRows();
    const auto word = tensesWordRows();
    ASSERT_EQ(word.size(), 29u);
    struct Expect {
        std::string_view tense;
        std::set<int> sentenceRows;
        std::set<int> wordRows;
    };
    const Expect expects[] = {
        {"present", rowsOf({0}, 2, 8), rowsOf({}, 0, 8)},
        {"past", rowsOf({23, 24, 25}, 9, 15), rowsOf({23, 24, 25}, 9, 15)},
        {"future", rowsOf({1, 26, 27}, 16, 22), rowsOf({26, 27, 28}, 16, 22)},
    };
    for (const Expect& e : expects) {
        std::set<int> s, w;
        // The sentence bank writes its tenses with a capital and the word bank in small letters.
        // Only the first is folded here; the second has to match as it stands.
        for (std::size_t r = 0; r < sentence.size(); ++r) {
            std::string t(sentence[r].tense);
            std::transform(t.begin(), t.end(), t.begin(), ::tolower);
            if (t == e.tense) s.insert(static_cast<int>(r));
        }
        for (std::size_t r = 0; r < word.size(); ++r) {
            if (word[r].tense == e.tense) w.insert(static_cast<int>(r));
        }
        // Whole sets are compared, so a row that moves to another tense fails under both. Row 1
        // shows how the banks differ: future in the sentence bank, present in the word bank.
        EXPECT_EQ(s, e.sentenceRows) << e.tense;
        EXPECT_EQ(w, e.wordRows) << e.tense;
    }
    // Checks the capitalised spelling itself, which the folded comparison above cannot see.
    for (const auto& row : sentence) {
        EXPECT_TRUE(row.tense == "Present" || row.tense == "Past" || row.tense == "Future");
    }
}

TEST(TensesBank, WordRowsFollowTheSentenceBank) {
    const auto sentence = tensesSentenceRows();
    const auto word = tensesWordRows();
    for (std::size_t r = 0; r < word.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r) + ": " + std::string(word[r].sentence));
        expectSentenceShape(word[r].sentence, word[r].verb);
        // Zero is the result for a tense that none of the three buttons stands for.
        EXPECT_NE(tenseAnswerNumber(word[r].tense), 0) << "no button for this tense";
        // Word row 28 is compared with sentence row 1, whose place in the word bank holds another
        // sentence. It also keeps the index in range, as the sentence bank ends at row 27.
        const std::size_t same = r == 28 ? 1 : r;
        // Word row 1 has no counterpart, so it is checked against the whole sentence bank instead.
        if (r == 1) {
            for (const auto& s : sentence) EXPECT_NE(word[r].sentence, s.sentence);
            continue;
        }
        EXPECT_EQ(word[r].verb, sentence[same].verb);
        // Row 24 shares its verb and its length with the sentence bank but not its text.
        if (r == 24) {
            EXPECT_NE(word[r].sentence, sentence[same].sentence);
            EXPECT_EQ(word[r].sentence.size(), sentence[same].sentence.size());
        } else {
            EXPECT_EQ(word[r].sentence, sentence[same].sentence);
        }
    }
}

TEST(TensesBank, BlankingTheVerb) {
    struct Case {
        std::vector<std::string> fragments;
        std::string verb;
        std::string blanked;
        std::string whole;
    };
    // The whole sentence starts with a blank and the blanked one does not, so the two texts cannot
    // be compared letter for letter.
    const Case cases[] = {
        {{"We ", "are listening", " to ", "music."},
         "are listening",
         "We ______ to music.",
         " We are listening to music."},
        // Case-sensitive and whole-fragment: "Run" and "runs" are not "run".
        {{"Run", " and ", "runs", " and ", "run", "."},
         "run",
         "Run and runs and ______.",
         " Run and runs and run."},
        // Every fragment equal to the verb is blanked.
        {{"go", ", ", "go", "!"}, "go", "______, ______!", " go, go!"},
    };
    for (const Case& c : cases) {
        const BlankedSentence b = blankSentence(c.fragments, c.verb);
        EXPECT_EQ(b.blanked, c.blanked);
        EXPECT_EQ(b.whole, c.whole);
    }
}

TEST(TensesBank, RightPlacesAndTenseButtons) {
    using Forms = std::array<std::string_view, 4>;
    EXPECT_EQ(rightFormPlace(Forms{"a", "b", "c", "d"}, "a"), 0);
    EXPECT_EQ(rightFormPlace(Forms{"a", "b", "c", "d"}, "d"), 3);
    // The value -1 tells that no button carries the verb.
    EXPECT_EQ(rightFormPlace(Forms{"a", "b", "c", "d"}, "e"), -1);
    EXPECT_EQ(rightFormPlace(Forms{"x", "b", "x", "d"}, "x"), 2) << "a later match wins";

    // Numbers start at 1 here, unlike the form places above, which leaves 0 free to mean no match.
    EXPECT_EQ(tenseAnswerNumber("past"), 1);
    EXPECT_EQ(tenseAnswerNumber("present"), 2);
    EXPECT_EQ(tenseAnswerNumber("future"), 3);
    EXPECT_EQ(tenseAnswerNumber("Past"), 0) << "case-sensitive";
    EXPECT_EQ(tenseAnswerNumber(""), 0);
}

}  // namespace
}  // namespace games
