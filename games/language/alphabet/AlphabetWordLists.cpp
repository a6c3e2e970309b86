/*
 * Holds the fixed word lists and hands one out by number, or null when the number is out of range.
 */
#include "games/language/alphabet/AlphabetWordLists.h"

namespace games {
namespace {

// The five middle words of each list have different initials, which the strict order test needs; a
// parked word may share one, as "plum" does with "pear". No list starts out in order.
constexpr std::array<WordList, 12> kLists{{
    {"fast", "slow", "pull", "easy", "apple", "increase", "left"},
    {"sun", "tree", "ball", "moon", "kite", "dog", "hat"},
    {"red", "pink", "blue", "green", "yellow", "orange", "black"},
    {"cat", "zebra", "lion", "horse", "monkey", "fox", "bear"},
    {"cake", "milk", "bread", "juice", "apple", "rice", "egg"},
    {"happy", "quick", "slow", "easy", "big", "funny", "kind"},
    {"rain", "snow", "wind", "cloud", "fog", "hail", "storm"},
    {"boat", "train", "car", "plane", "ship", "bus", "van"},
    {"zero", "ten", "seven", "one", "eight", "nine", "two"},
    {"hand", "nose", "foot", "arm", "ear", "leg", "eye"},
    {"apple", "pear", "grape", "lemon", "banana", "cherry", "plum"},
    {"jump", "walk", "run", "hop", "skip", "dance", "swim"},
}};

}  // namespace

const WordList* alphabetWordLists(int number) {
    if (number < kFirstWordList || number > kLastWordList) return nullptr;
    return &kLists.at(static_cast<std::size_t>(number - kFirstWordList));
}

}  // namespace games
