/*
 * Holds the two word tables and decides whether four drawn rows make a fair set of balloons.
 * drawBalloonRows redraws until balloonRowsAcceptable agrees, and that check puts each wrong
 * balloon's word to fairAnswer. Words are compared through upperCase, because the balloons show
 * capitals.
 */
#include "games/language/synonyms/WordPairs.h"

#include <cstddef>

namespace games {
namespace {

// The array size is written out, so it must change with the rows: a size too large still compiles
// and leaves empty pairs at the end.
constexpr std::array<WordPair, 44> kAntonyms{{
    {"Fast", "slow"},
    {"Hot", "cold"},
    {"Big", "small"},
    {"Happy", "sad"},
    {"Up", "down", "low under bottom"},
    {"Open", "shut"},
    {"Day", "night"},
    {"Wet", "dry"},
    {"Hard", "soft"},
    {"Full", "empty"},
    {"Tall", "short", "small low"},
    {"Old", "new"},
    {"Loud", "quiet", "soft"},
    {"Early", "late"},
    {"Heavy", "light"},
    {"Come", "go"},
    {"Push", "pull"},
    {"In", "out"},
    {"Thick", "thin", "narrow"},
    {"Clean", "dirty"},
    {"Strong", "weak"},
    {"Yes", "no"},
    {"Win", "lose"},
    {"Left", "right"},
    {"Top", "bottom"},
    {"Black", "white"},
    {"Good", "bad"},
    {"Front", "back"},
    {"Float", "sink"},
    {"Near", "far"},
    {"First", "last"},
    {"Laugh", "cry"},
    {"High", "low", "down bottom"},
    {"Give", "take"},
    {"Awake", "asleep"},
    {"Sweet", "sour"},
    {"Smooth", "rough"},
    {"Wide", "narrow", "thin"},
    {"Always", "never"},
    {"Before", "after"},
    {"Over", "under"},
    {"Hello", "goodbye"},
    {"Sit", "stand"},
    {"Rich", "poor"},
}};

constexpr std::array<WordPair, 35> kSynonyms{{
    {"begin", "start"},  {"big", "large"},     {"small", "little"},  {"happy", "glad"},
    {"quick", "fast"},   {"noisy", "loud"},    {"end", "finish"},    {"sad", "unhappy"},
    {"angry", "cross"},  {"pretty", "lovely"}, {"shout", "yell"},    {"sofa", "couch"},
    {"jump", "leap"},    {"cold", "chilly"},   {"rich", "wealthy"},  {"tired", "sleepy"},
    {"smart", "clever"}, {"quiet", "silent"},  {"home", "house"},    {"gift", "present"},
    {"talk", "speak"},   {"rock", "stone"},    {"scared", "afraid"}, {"grin", "smile"},
    {"kind", "caring"},  {"choose", "pick"},   {"sick", "ill"},      {"fix", "mend"},
    {"easy", "simple"},  {"brave", "bold"},    {"hurry", "rush"},    {"shop", "store"},
    {"tasty", "yummy"},  {"wet", "damp"},      {"giggle", "laugh"},
}};

}  // namespace

std::span<const WordPair> antonymTable() {
    return kAntonyms;
}

std::span<const WordPair> synonymTable() {
    return kSynonyms;
}

// Compares whole words, not parts of them. For "Up" the list "low under bottom" is cut into "low",
// "under" and "bottom"; at the last word no blank is found, so the rest is taken whole and the
// loop ends.
bool fairAnswer(const WordPair& row, std::string_view word) {
    const std::string wanted = upperCase(word);
    if (upperCase(row.answer) == wanted) return true;
    std::string_view rest = row.alsoFair;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        if (upperCase(rest.substr(0, blank)) == wanted) return true;
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    }
    return false;
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool balloonRowsAcceptable(std::span<const WordPair> table, int rightSlot,
                           const std::array<int, 4>& rows) {
    // The slot is used as an index further down, so its range is checked first.
    if (rightSlot < 0 || static_cast<std::size_t>(rightSlot) >= rows.size()) return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] < 0 || static_cast<std::size_t>(rows[i]) >= table.size()) return false;
        // This compares a row number with a slot number: for right slot 2, table row 2 is refused
        // on any of the four balloons.
        if (rows[i] == rightSlot) return false;
    }
    const WordPair& asked =
        table[static_cast<std::size_t>(rows[static_cast<std::size_t>(rightSlot)])];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const WordPair& shown = table[static_cast<std::size_t>(rows[i])];
        // The fair words are read from the asked row only. With "Loud" asked, the row of "Hard" is
        // refused because it shows "soft"; with "Hard" asked, the row of "Loud" may stay, as
        // "quiet" is no fair answer there.
        if (i != static_cast<std::size_t>(rightSlot) && fairAnswer(asked, shown.answer)) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[i] == rows[j]) return false;
            // Two different rows could still carry the same answer word and would give two
            // balloons that look alike.
            if (upperCase(table[static_cast<std::size_t>(rows[i])].answer) ==
                upperCase(table[static_cast<std::size_t>(rows[j])].answer)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace games
