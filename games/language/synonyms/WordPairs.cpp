#include "games/language/synonyms/WordPairs.h"

#include <cstddef>

namespace games {
namespace {

constexpr std::array<WordPair, 44> kAntonyms{{
    {"Fast", "slow"},    {"Hot", "cold"},      {"Big", "small"},    {"Happy", "sad"},
    {"Up", "down"},      {"Open", "shut"},     {"Day", "night"},    {"Wet", "dry"},
    {"Hard", "soft"},    {"Full", "empty"},    {"Tall", "short"},   {"Old", "new"},
    {"Loud", "quiet"},   {"Early", "late"},    {"Heavy", "light"},  {"Come", "go"},
    {"Push", "pull"},    {"In", "out"},        {"Thick", "thin"},   {"Clean", "dirty"},
    {"Strong", "weak"},  {"Yes", "no"},        {"Win", "lose"},     {"Left", "right"},
    {"Top", "bottom"},   {"Black", "white"},   {"Good", "bad"},     {"Front", "back"},
    {"Float", "sink"},   {"Near", "far"},      {"First", "last"},   {"Laugh", "cry"},
    {"High", "low"},     {"Give", "take"},     {"Awake", "asleep"}, {"Sweet", "sour"},
    {"Smooth", "rough"}, {"Wide", "narrow"},   {"Always", "never"}, {"Before", "after"},
    {"Over", "under"},   {"Hello", "goodbye"}, {"Sit", "stand"},    {"Rich", "poor"},
}};

constexpr std::array<WordPair, 35> kSynonyms{{
    {"begin", "start"},  {"big", "large"},     {"small", "little"},  {"happy", "glad"},
    {"quick", "fast"},   {"noisy", "loud"},    {"end", "finish"},    {"sad", "unhappy"},
    {"angry", "cross"},  {"pretty", "lovely"}, {"shout", "yell"},    {"look", "see"},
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

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool balloonRowsAcceptable(std::span<const WordPair> table, int rightSlot,
                           const std::array<int, 4>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] < 0 || static_cast<std::size_t>(rows[i]) >= table.size()) return false;
        if (rows[i] == rightSlot) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[i] == rows[j]) return false;
            if (upperCase(table[static_cast<std::size_t>(rows[i])].answer) ==
                upperCase(table[static_cast<std::size_t>(rows[j])].answer)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace games
