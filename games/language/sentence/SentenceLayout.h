#pragma once
// The rules of the two-line sentence layout, apart from the labels that show it: which token is
// a punctuation mark, where a sentence breaks into its top and bottom line, how wide each line
// is and where each token goes. The sentence games (SentenceGame) apply them to their labels;
// the data tests apply them to the sentence banks.
//
// All lengths are in the sentence group's local units (reference pixels at scale 1). A token's
// x is its label's left edge; its y the middle of its line.
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace games::layout {

// A sentence: its tokens in reading order (a word, a group of words shown as one label, a lone
// mark, or a word with its full stop attached).
using Tokens = std::span<const std::string_view>;

// The mark list, in this order.
inline constexpr std::array<std::string_view, 6> kMarks{",", ":", ".", "?", ";", "'"};

// The labels a sentence can have; the banks hold at most kMaxBankTokens.
inline constexpr int kMaxTokens = 20;
inline constexpr int kMaxBankTokens = 13;

inline constexpr float kTopLineY = 100;
inline constexpr float kBottomLineY = 26;
// Space after every token of a line, marks included.
inline constexpr float kGap = 20;
// The top line starts this far inside the group's left edge.
inline constexpr float kLineStart = 10;
// The widest line that still fits on the screen with a margin, at the group's scale of 1.
inline constexpr float kMaxLineWidth = 940;

// True when the token is exactly one of the marks; "road." is a word.
bool isMark(std::string_view token);

// How many tokens the top line takes: half the sentence rounded up...
int halfRoundedUp(int tokenCount);
// ...and, for the punctuation game, one more when the first token of the bottom line is a mark,
// so that a mark never starts the bottom line.
int topCountKeepingMarks(Tokens tokens);

// The width a line reserves: every label's width plus the gap after it.
float lineWidth(std::span<const float> widths);

// Where each token goes, for a sentence whose first `topCount` tokens make the top line: token
// 0 at the top line's start, token topCount at the bottom line's start (groupWidth * -0.5 +
// bottomIndent), every other token after its predecessor, with the gap unless it is a mark.
struct Place {
    float x;
    float y;
};
std::vector<Place> placeTokens(Tokens tokens, std::span<const float> widths, int topCount,
                               float groupWidth, float bottomIndent);

}  // namespace games::layout
