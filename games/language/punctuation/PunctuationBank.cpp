/*
 * Stores the sentences of the punctuation game already cut into tokens, with each punctuation mark
 * as a token of its own. Every row ends in a full stop or a question mark, and some also have
 * commas, a colon or a semicolon inside. The rows differ in length, from 8 to 13 tokens, and are
 * reached through one table.
 */
#include "games/language/punctuation/PunctuationBank.h"

namespace games {
namespace {

using Row = std::string_view;

// The size must match the number of tokens: a larger one would compile and leave empty tokens at
// the end.
constexpr std::array<Row, 8> kRow0{"I", "like", "to", "play", "in", "the", "snow", "."};
constexpr std::array<Row, 8> kRow1{"Can", "you", "help", "me", "find", "my", "shoes", "?"};
constexpr std::array<Row, 8> kRow2{"We", "need", "eggs", ",", "milk", "and", "bread", "."};
constexpr std::array<Row, 9> kRow3{"Who", "let", "the", "cat", "out", "of", "the", "cage", "?"};
constexpr std::array<Row, 11> kRow4{"My", "dog", "is", "brown", ",", "and",
                                    "my", "cat", "is", "white", "."};
constexpr std::array<Row, 9> kRow5{"Dear", "Grandma", ",",    "thank", "you",
                                   "for",  "the",     "gift", "."};
constexpr std::array<Row, 8> kRow6{"Where", "did", "you", "put", "the", "red", "ball", "?"};
constexpr std::array<Row, 8> kRow7{"It", "was", "raining", ";", "we", "stayed", "inside", "."};
constexpr std::array<Row, 13> kRow8{"You", "will", "need",  "three", "things", ":", "a",
                                    "pen", ",",    "paper", "and",   "glue",   "."};
constexpr std::array<Row, 8> kRow9{"Yes", ",", "I", "would", "like", "some", "juice", "."};
constexpr std::array<Row, 10> kRow10{"The", "bus", "was",    "late", ",",
                                     "so",  "we",  "walked", "home", "."};
constexpr std::array<Row, 8> kRow11{"What",     "time",  "does",  "the",
                                    "birthday", "party", "start", "?"};
constexpr std::array<Row, 13> kRow12{"Have", "you",  "read", "the", "books",   "on", "History",
                                     ",",    "Math", ",",    "and", "Science", "?"};
constexpr std::array<Row, 9> kRow13{"Mum",    "packed", "our",        "lunch", ":",
                                    "apples", "and",    "sandwiches", "."};

// Entry i is row i. A new row must be listed here and counted in kPunctuationRows.
constexpr std::array<layout::Tokens, kPunctuationRows> kRows{kRow0,  kRow1,  kRow2,  kRow3, kRow4,
                                                             kRow5,  kRow6,  kRow7,  kRow8, kRow9,
                                                             kRow10, kRow11, kRow12, kRow13};

}  // namespace

// Returns a reference to the constant table, which lasts as long as the program.
const std::array<layout::Tokens, kPunctuationRows>& punctuationSentences() {
    return kRows;
}

}  // namespace games
