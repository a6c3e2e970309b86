/*
 * Keeps the sentence banks of both tenses games and the pure functions that turn a row into texts
 * and an answer number. TensesGame cuts sentences with fragmentsOf, hands the pieces to
 * blankSentence, and finds the right button with rightFormPlace or tenseAnswerNumber. The steps
 * meet through exact string equality, so a verb must be spelled the same, blanks and case
 * included, in its sentence, its verb field and its forms.
 */
#include "games/language/tenses/TensesBank.h"

namespace games {
namespace {

// In each row exactly one of the four forms equals the verb, and its place varies: row 0 has
// "barks" at place 3, row 2 has "cleans" at place 0. The tense words are capitalised here, while
// tenseAnswerNumber knows lower case only and would give 0 for "Present".
constexpr std::array<TensesSentenceRow, 28> kSentenceRows{{
    // 0 to 8 but 1: present
    {"The dog |barks| at the cat.",
     "barks",
     "Present",
     {"barked", "will bark", "was barking", "barks"}},
    {"Tomorrow we |will visit| our |grandma.",
     "will visit",
     "Future",
     {"visited", "will visit", "visits", "were visiting"}},
    {"She |cleans| her room |every day.",
     "cleans",
     "Present",
     {"cleans", "cleaned", "will clean", "was cleaning"}},
    {"I |am eating| an apple |now.",
     "am eating",
     "Present",
     {"ate", "will eat", "was eating", "am eating"}},
    {"Tom |plays| football |after school.",
     "plays",
     "Present",
     {"played", "plays", "will play", "was playing"}},
    {"The birds |are singing| in the |tree.",
     "are singing",
     "Present",
     {"sang", "will sing", "are singing", "were singing"}},
    {"My mum |drinks| tea |every morning.",
     "drinks",
     "Present",
     {"drinks", "drank", "will drink", "was drinking"}},
    {"We |are listening| to |music.",
     "are listening",
     "Present",
     {"listens", "will listen", "are listening", "listened"}},
    {"The baby |is sleeping| in |the cot.",
     "is sleeping",
     "Present",
     {"slept", "will sleep", "was sleeping", "is sleeping"}},
    // 9 to 15: past
    {"Yesterday we |walked| to |the park.",
     "walked",
     "Past",
     {"walk", "walked", "will walk", "are walking"}},
    {"Sam |ate| a big |sandwich.", "ate", "Past", {"eats", "will eat", "ate", "is eating"}},
    {"The cat |jumped| over |the wall.",
     "jumped",
     "Past",
     {"jumped", "jumps", "will jump", "is jumping"}},
    {"Last night I |watched| a |film.",
     "watched",
     "Past",
     {"watch", "will watch", "am watching", "watched"}},
    {"Mia |was painting| a |picture.",
     "was painting",
     "Past",
     {"paints", "will paint", "was painting", "is painting"}},
    {"The children |played| in the |snow.",
     "played",
     "Past",
     {"played", "play", "will play", "are playing"}},
    {"Dad |baked| a cake |last week.",
     "baked",
     "Past",
     {"bakes", "baked", "will bake", "is baking"}},
    // 16 to 22: future
    {"Next week I |will fly| a |kite.",
     "will fly",
     "Future",
     {"flew", "flies", "will fly", "was flying"}},
    {"The sun |will shine| all day |tomorrow.",
     "will shine",
     "Future",
     {"will shine", "shone", "shine", "was shining"}},
    {"Lily |will bring| her dog |tomorrow.",
     "will bring",
     "Future",
     {"brought", "will bring", "bring", "was bringing"}},
    {"We |will build| a sandcastle |next summer.",
     "will build",
     "Future",
     {"built", "builds", "were building", "will build"}},
    {"My brother |will start| school |next year.",
     "will start",
     "Future",
     {"started", "start", "will start", "was starting"}},
    {"The shop |will open| at |nine.",
     "will open",
     "Future",
     {"will open", "opened", "open", "was opening"}},
    {"Later I |will draw| a |rainbow.",
     "will draw",
     "Future",
     {"drew", "will draw", "draws", "was drawing"}},
    // 23 to 25: past
    {"We |went| to the zoo |last Sunday.", "went", "Past", {"went", "go", "will go", "are going"}},
    {"The frog |hopped| into the |pond.",
     "hopped",
     "Past",
     {"hops", "will hop", "is hopping", "hopped"}},
    {"Grandpa |fixed| my bike |yesterday.",
     "fixed",
     "Past",
     {"fixes", "fixed", "will fix", "is fixing"}},
    // 26 and 27: future
    {"They |will plant| flowers |next spring.",
     "will plant",
     "Future",
     {"planted", "plants", "will plant", "were planting"}},
    {"Tonight we |will eat| pizza |for dinner.",
     "will eat",
     "Future",
     {"ate", "eats", "were eating", "will eat"}},
}};

// Rows 0 and 2 to 27 hold the same sentences as kSentenceRows, except that row 24 ends in an
// exclamation mark here. Row 1 differs, and the sentence that is row 1 there is row 28 here, so a
// row number must not be carried from one table to the other.
constexpr std::array<TensesWordRow, 29> kWordRows{{
    {"The dog |barks| at the cat.", "barks", "present"},
    {"I |brush| my teeth |every night.", "brush", "present"},
    {"She |cleans| her room |every day.", "cleans", "present"},
    {"I |am eating| an apple |now.", "am eating", "present"},
    {"Tom |plays| football |after school.", "plays", "present"},
    {"The birds |are singing| in the |tree.", "are singing", "present"},
    {"My mum |drinks| tea |every morning.", "drinks", "present"},
    {"We |are listening| to |music.", "are listening", "present"},
    {"The baby |is sleeping| in |the cot.", "is sleeping", "present"},
    {"Yesterday we |walked| to |the park.", "walked", "past"},
    {"Sam |ate| a big |sandwich.", "ate", "past"},
    {"The cat |jumped| over |the wall.", "jumped", "past"},
    {"Last night I |watched| a |film.", "watched", "past"},
    {"Mia |was painting| a |picture.", "was painting", "past"},
    {"The children |played| in the |snow.", "played", "past"},
    {"Dad |baked| a cake |last week.", "baked", "past"},
    {"Next week I |will fly| a |kite.", "will fly", "future"},
    {"The sun |will shine| all day |tomorrow.", "will shine", "future"},
    {"Lily |will bring| her dog |tomorrow.", "will bring", "future"},
    {"We |will build| a sandcastle |next summer.", "will build", "future"},
    {"My brother |will start| school |next year.", "will start", "future"},
    {"The shop |will open| at |nine.", "will open", "future"},
    {"Later I |will draw| a |rainbow.", "will draw", "future"},
    {"We |went| to the zoo |last Sunday.", "went", "past"},
    {"The frog |hopped| into the |pond!", "hopped", "past"},
    {"Grandpa |fixed| my bike |yesterday.", "fixed", "past"},
    {"They |will plant| flowers |next spring.", "will plant", "future"},
    {"Tonight we |will eat| pizza |for dinner.", "will eat", "future"},
    {"Tomorrow we |will visit| our |grandma.", "will visit", "future"},
}};

// The gap is equally long for every verb, so its width gives no hint of the answer.
constexpr std::string_view kBlank = "______";

}  // namespace

std::span<const TensesSentenceRow> tensesSentenceRows() {
    return kSentenceRows;
}

std::span<const TensesWordRow> tensesWordRows() {
    return kWordRows;
}

// Cuts at every bar and keeps empty pieces: three bars give four fragments, a text without a bar
// gives one, and an empty text gives one empty fragment.
std::vector<std::string> fragmentsOf(std::string_view sentence) {
    std::vector<std::string> fragments;
    std::size_t from = 0;
    while (true) {
        const std::size_t bar = sentence.find('|', from);
        // At the last fragment bar is npos, so the length is far too large and substr cuts it down
        // to the end of the text. After a closing bar, from equals the size, which substr accepts
        // and answers with an empty piece.
        fragments.emplace_back(sentence.substr(from, bar - from));
        if (bar == std::string_view::npos) break;
        from = bar + 1;
    }
    return fragments;
}

// For "Sam |ate| a big |sandwich." and the verb "ate", blanked becomes "Sam ______ a big
// sandwich." and whole becomes " Sam ate a big sandwich.".
BlankedSentence blankSentence(const std::vector<std::string>& fragments, std::string_view verb) {
    // TensesGame::buildQuestion drops this leading blank with substr(1) when it shows the sentence
    // unblanked, so the two must change together.
    BlankedSentence out{"", " "};
    for (const std::string& f : fragments) {
        // Only a fragment that equals the verb as a whole is replaced; the same word inside a
        // longer fragment stays readable. The cast gives both branches the type string_view, so no
        // string is copied for the choice.
        out.blanked += f == verb ? kBlank : std::string_view(f);
        out.whole += f;
    }
    return out;
}

// The loop runs on after a match, which is why the last equal form wins. For "barks" among
// "barked", "will bark", "was barking" and "barks" the result is 3.
int rightFormPlace(const std::array<std::string_view, 4>& forms, std::string_view verb) {
    int place = -1;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (forms[i] == verb) place = static_cast<int>(i);
    }
    return place;
}

// The comparison is case-sensitive. TensesGame::rightAnswerOf turns a number that no button
// carries into -1, so an unknown tense word leads to a refused question and not to a wrong answer
// key.
int tenseAnswerNumber(std::string_view tense) {
    if (tense == "past") return 1;
    if (tense == "present") return 2;
    if (tense == "future") return 3;
    return 0;
}

}  // namespace games
