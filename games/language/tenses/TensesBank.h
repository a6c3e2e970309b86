#pragma once
// The sentence banks of the two tenses games, fixed in the program, and the pure steps of their
// set-ups. A sentence is written as its fragments in reading order, joined by '|': exactly one
// fragment is the verb as it stands in the sentence ("are listening"), with no blank before or
// after it; its neighbours carry the blanks and the closing punctuation.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace games {

// One row of TensesSentence's bank: the sentence, its verb fragment, its tense word ("Present",
// "Past" or "Future") and the four verb forms of the answer buttons, in button order.
struct TensesSentenceRow {
    std::string_view sentence;
    std::string_view verb;
    std::string_view tense;
    std::array<std::string_view, 4> forms;
};

// One row of TensesWord's bank: the sentence, its verb fragment and its tense word ("present",
// "past" or "future").
struct TensesWordRow {
    std::string_view sentence;
    std::string_view verb;
    std::string_view tense;
};

// TensesSentence's 28 rows: present 0 and 2 to 8, past 9 to 15 and 23 to 25, future 1, 16 to 22,
// 26 and 27.
std::span<const TensesSentenceRow> tensesSentenceRows();
// TensesWord's 29 rows: present 0 to 8, past 9 to 15 and 23 to 25, future 16 to 22 and 26 to 28.
std::span<const TensesWordRow> tensesWordRows();

// The fragments of a bank sentence, in reading order.
std::vector<std::string> fragmentsOf(std::string_view sentence);

// TensesSentence's texts of one row: the sentence with every fragment equal to the verb replaced
// by "______", and the whole sentence after one leading blank (shown after the right answer).
struct BlankedSentence {
    std::string blanked;
    std::string whole;
};
BlankedSentence blankSentence(const std::vector<std::string>& fragments, std::string_view verb);

// The position (0 to 3) of the last form equal to the verb, or -1 when none is.
int rightFormPlace(const std::array<std::string_view, 4>& forms, std::string_view verb);

// TensesWord's answer number of a tense word: "past" 1, "present" 2, "future" 3, anything
// else 0 (no button carries 0).
int tenseAnswerNumber(std::string_view tense);

}  // namespace games
