#pragma once
// The sentences and answer lists of the three word-class games. Each bank holds ten sentences,
// each row its tokens in reading order; the answer list names the game's target words exactly
// as they stand in the rows (an attached full stop included) and may name words no row holds.
#include <array>
#include <span>
#include <string_view>

#include "games/language/sentence/SentenceLayout.h"

namespace games {

struct WordClassBank {
    static constexpr std::size_t kRows = 10;
    std::array<layout::Tokens, kRows> rows;
    std::span<const std::string_view> answers;
};

const WordClassBank& nounBank();
const WordClassBank& verbBank();
const WordClassBank& adjectiveBank();

}  // namespace games
