/*
 * Holds the content of the three word class games: ten sentences for each class, cut into
 * fragments in reading order, and a list of words of that class. The three banks pair the
 * sentences with their list, and the accessors hand them out as constant references. A sentence
 * does not mark its own answers; they can be told only by finding its fragments in the list, so
 * both must spell a word alike, down to capitals and punctuation.
 */
#include "games/language/wordclass/WordClassBank.h"

namespace games {
namespace {

using Row = std::string_view;

// ---- nouns: every sentence ends with a lone full stop ---------------------------------------

constexpr std::array<Row, 10> kNoun0{"The",  "dog", "ran", "after", "the",
                                     "ball", "in",  "the", "park",  "."};
// The size counts fragments, the full stop included. One fragment too many does not compile, but
// one too few does and leaves an empty fragment at the end.
constexpr std::array<Row, 9> kNoun1{"There", "are", "books", "and", "magazines",
                                    "on",    "the", "shelf", "."};
constexpr std::array<Row, 9> kNoun2{"My", "sister", "has", "a", "kite", "and", "a", "hat", "."};
constexpr std::array<Row, 8> kNoun3{"The", "cat", "sleeps", "on", "a", "warm", "mat", "."};
// Names are nouns too: Tom is in the list, as are Monday and Dad from kNoun8.
constexpr std::array<Row, 8> kNoun4{"Tom", "eats", "an", "apple", "at", "his", "desk", "."};
constexpr std::array<Row, 8> kNoun5{"The", "birds", "and", "bees", "love", "the", "garden", "."};
constexpr std::array<Row, 9> kNoun6{"The", "baker", "put",  "the", "bread",
                                    "in",  "the",   "oven", "."};
constexpr std::array<Row, 8> kNoun7{"We", "saw", "a", "big", "ship", "at", "sea", "."};
// The comma is a fragment of its own, so Monday stays free of punctuation and equals its list
// entry. The ten words make twelve fragments with the comma and the full stop.
constexpr std::array<Row, 12> kNoun8{"On",  "Monday", ",",  "Dad", "took", "the",
                                     "old", "dog",    "to", "the", "vet",  "."};
constexpr std::array<Row, 12> kNoun9{"The",   "girl", "put", "her", "shoes", "and",
                                     "socks", "in",   "the", "big", "box",   "."};

// The first 29 words, dog to box, are the nouns of the sentences in order of first appearance; dog
// is listed once though kNoun0 and kNoun8 both have it. The last eight, table to car, occur in
// none of the noun sentences.
constexpr std::array<Row, 37> kNouns{
    "dog",    "ball",   "park",  "books",  "magazines", "shelf", "sister",  "kite",
    "hat",    "cat",    "mat",   "Tom",    "apple",     "desk",  "birds",   "bees",
    "garden", "baker",  "bread", "oven",   "ship",      "sea",   "Monday",  "Dad",
    "vet",    "girl",   "shoes", "socks",  "box",       "table", "teacher", "school",
    "water",  "flower", "house", "Mother", "car"};

// ---- verbs: the full stop sits on the last word ---------------------------------------------

constexpr std::array<Row, 7> kVerb0{"The", "baby", "sleeps", "in", "her", "little", "bed."};
constexpr std::array<Row, 9> kVerb1{"That",    "lady", "threw", "the",  "candy",
                                    "wrapper", "on",   "the",   "road."};
// Two verbs in one sentence, jumps and laughs; kVerb8 and kVerb9 have two as well.
constexpr std::array<Row, 10> kVerb2{"Sam", "jumps",  "over", "the", "puddle",
                                     "and", "laughs", "with", "his", "friend."};
constexpr std::array<Row, 8> kVerb3{"My",    "brother", "reads", "a",
                                    "funny", "book",    "every", "night."};
constexpr std::array<Row, 5> kVerb4{"The", "frog", "swims", "very", "fast."};
constexpr std::array<Row, 6> kVerb5{"Birds", "sing", "in", "the", "early", "morning."};
// "can walk" is a single fragment with a space inside, spelled the same way in kVerbs. Split into
// two, neither part would equal the list entry.
constexpr std::array<Row, 7> kVerb6{"My", "baby", "brother", "can walk", "on", "his", "own."};
constexpr std::array<Row, 9> kVerb7{"Grandma", "bakes", "a",  "big",      "chocolate",
                                    "cake",    "for",   "my", "birthday."};
constexpr std::array<Row, 10> kVerb8{"We",    "clap", "our",  "hands", "and",
                                     "stamp", "our",  "feet", "very",  "loudly."};
constexpr std::array<Row, 13> kVerb9{"The",   "children", "run", "to",   "the", "park", "and",
                                     "climb", "up",       "the", "tall", "old", "tree."};

// Each of these occurs in a verb sentence. None is the last word of its sentence, so no entry
// needs a full stop.
constexpr std::array<Row, 13> kVerbs{"sleeps", "threw", "jumps",    "laughs", "reads",
                                     "swims",  "sing",  "can walk", "bakes",  "clap",
                                     "stamp",  "run",   "climb"};

// ---- adjectives: the full stop sits on the last word ----------------------------------------

constexpr std::array<Row, 7> kAdjective0{"The", "big", "dog", "has", "a", "red", "ball."};
// Like the other adjective sentences, this one has exactly two fragments from kAdjectives, here
// small and soft.
constexpr std::array<Row, 8> kAdjective1{"A", "small", "cat", "sat", "on", "the", "soft", "rug."};
constexpr std::array<Row, 11> kAdjective2{"My",    "happy", "sister", "wore",   "a",     "red",
                                          "dress", "to",    "the",    "school", "party."};
constexpr std::array<Row, 10> kAdjective3{"The", "old", "man", "walked", "his",
                                          "big", "dog", "in",  "the",    "park."};
constexpr std::array<Row, 9> kAdjective4{"We",    "ate",  "sweet", "cake",  "and",
                                         "drank", "cold", "milk",  "today."};
constexpr std::array<Row, 9> kAdjective5{"The",   "little", "bird", "sang",    "a",
                                         "happy", "song",   "this", "morning."};
constexpr std::array<Row, 13> kAdjective6{"The", "tall", "giraffe", "ate", "the", "green", "leaves",
                                          "at",  "the",  "top",     "of",  "the", "tree."};
// The last word is itself an adjective, so its fragment carries the full stop.
constexpr std::array<Row, 6> kAdjective7{"The", "old", "rubbish", "bin", "is", "smelly."};
constexpr std::array<Row, 11> kAdjective8{"At",      "night", "Mia", "hugs",  "a",    "soft",
                                          "blanket", "and",   "a",   "small", "bear."};
constexpr std::array<Row, 6> kAdjective9{"A", "bright", "sun", "makes", "hot", "days."};

// "smelly." keeps its full stop to equal the last fragment of kAdjective7; without it the two
// strings would differ. The last two entries, funny and tiny, occur in no adjective sentence.
constexpr std::array<Row, 16> kAdjectives{"big",   "red",    "small",  "soft", "happy", "old",
                                          "sweet", "cold",   "little", "tall", "green", "smelly.",
                                          "hot",   "bright", "funny",  "tiny"};

// The sentences come first and the word list second. The sentences differ in length, here from 8
// to 12 fragments, so a reader has to go by each one's own size.
const WordClassBank kNounBank{
    {kNoun0, kNoun1, kNoun2, kNoun3, kNoun4, kNoun5, kNoun6, kNoun7, kNoun8, kNoun9}, kNouns};
const WordClassBank kVerbBank{
    {kVerb0, kVerb1, kVerb2, kVerb3, kVerb4, kVerb5, kVerb6, kVerb7, kVerb8, kVerb9}, kVerbs};
// Pairing these sentences with another class's list would compile just as well, as all the lists
// hold the same kind of element.
const WordClassBank kAdjectiveBank{
    {kAdjective0, kAdjective1, kAdjective2, kAdjective3, kAdjective4, kAdjective5, kAdjective6,
     kAdjective7, kAdjective8, kAdjective9},
    kAdjectives};

}  // namespace

// The bank is a constant at namespace scope, so the reference stays good until the program ends.
const WordClassBank& nounBank() {
    return kNounBank;
}

const WordClassBank& verbBank() {
    return kVerbBank;
}

const WordClassBank& adjectiveBank() {
    return kAdjectiveBank;
}

}  // namespace games
