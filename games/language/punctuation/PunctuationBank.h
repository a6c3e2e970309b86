#pragma once
// The sentences of the punctuation game: each row a sentence split into its display tokens,
// words as written and every punctuation mark a token of its own.
#include <array>

#include "games/language/sentence/SentenceLayout.h"

namespace games {

inline constexpr std::size_t kPunctuationRows = 14;

// The sentence's labels are this large, and its group is drawn at this scale so that the
// longest line fits on the screen.
inline constexpr float kPunctuationFontSize = 60;
inline constexpr float kPunctuationGroupScale = 0.85f;

const std::array<layout::Tokens, kPunctuationRows>& punctuationSentences();

}  // namespace games
