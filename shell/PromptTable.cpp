/*
 * Answers a prompt key with clip paths. A key is looked up in a table fixed at compile time and
 * then in the rows of the registered families, and each recipe of the row found is expanded with
 * the two values. Nothing is cached or loaded here, so the result depends only on the arguments
 * and on the families registered at the time of the call.
 */
#include "shell/PromptTable.h"

#include <cctype>

#include "shell/GameRegistry.h"

namespace shell {
namespace {

// A row with fewer than four recipes leaves the rest as empty views, which become empty paths. For
// example "multiply" with "3" and "4" gives audio/numbers/3, audio/questions/times,
// audio/numbers/4 and audio/questions/equals. The keys are matched as spelled here, so respelling
// one cuts off its callers.
constexpr auto kPrompts = std::to_array<PromptRow>({
    {"multiply",
     {"audio/numbers/{a}", "audio/questions/times", "audio/numbers/{b}", "audio/questions/equals"}},
    {"mathAddGame",
     {"audio/numbers/{a}", "audio/questions/plus", "audio/numbers/{b}", "audio/questions/equals"}},
    {"mathMinusGame",
     {"audio/numbers/{a}", "audio/questions/minus", "audio/numbers/{b}", "audio/questions/equals"}},
    {"mathAddMissingGame", {"audio/questions/what-is-the-missing-number"}},
    {"lessNumberGame", {"audio/questions/pop-bubbles-less-than", "audio/numbers/{a}"}},
    {"greaterNumberGame", {"audio/questions/pop-bubbles-greater-than", "audio/numbers/{a}"}},
    {"positiveNumberGame", {"audio/questions/pop-bubble-positive-number"}},
    {"negativeNumberGame", {"audio/questions/pop-bubble-negative-number"}},
    {"evenNumberGame", {"audio/questions/pop-bubble-even-number"}},
    {"oddNumberGame", {"audio/questions/pop-bubble-odd-number"}},
    {"coinRecognition", {"audio/questions/which-coin-is-this"}},
    {"noteRecognition", {"audio/questions/which-note-is-this"}},
    {"coinCouting", {"audio/questions/how-much-money-is-there"}},
    {"digitalValues",
     {"audio/questions/what-is-the-value-of", "audio/numbers/{a}", "audio/questions/digit"}},
    {"whatTimeGame", {"audio/questions/what-time-is-it"}},
    {"WhatTimeReads",
     {"audio/questions/which-clock-reads", "audio/numbers/{a}", "audio/questions/oclock"}},
    {"WhatTimeHalfHour", {"audio/questions/which-clock-half-past", "audio/numbers/{a}"}},
    {"setHourGame",
     {"audio/questions/set-hourhand-to", "audio/numbers/{a}", "audio/questions/oclock"}},
    // On the full hour (b "0") the minutes are not spoken.
    {"setMinuteGame",
     {"audio/questions/set-minutehand-to", "audio/numbers/{a}", "audio/numbers/{b}",
      "audio/questions/oclock"}},
    {"tensesSentence", {"audio/questions/choose-{a-lower}-tense"}},
    {"tensesWord", {"audio/questions/is-the-sentence-in-past-present-future-tense"}},
    {"grammarGame", {"audio/questions/choose-the-{a}-in-the-sentence"}},
    {"punctuation", {"audio/questions/drag-punctuation-complete-sentence"}},
    {"synoAntonyms", {"audio/questions/find-the-{a}-of", "audio/{a}/{b}"}},
    {"spelling", {"audio/questions/spell-the-word", "audio/spelling/{a}"}},
    {"alphabetOrder", {"audio/questions/arrange-alphabetical"}},
});

// Derived from the table at compile time, so a new row shows up by itself. The array has static
// storage, which keeps the span handed out by promptKeys valid.
constexpr std::array kKeys = [] {
    std::array<std::string_view, kPrompts.size()> keys{};
    for (std::size_t i = 0; i < kPrompts.size(); ++i) keys[i] = kPrompts[i].key;
    return keys;
}();

std::string lowered(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and a plain char above 127 may be negative.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One pass over the recipe, so a value is never read as a token itself.
std::string fill(std::string_view recipe, std::string_view a, std::string_view b) {
    std::string out;
    while (!recipe.empty()) {
        // The prefix lengths removed must equal the token lengths, 9 here and 3 below.
        // "choose-{a-lower}-tense" with "Past" becomes "choose-past-tense"; braces that form no
        // known token are copied as they are.
        if (recipe.starts_with("{a-lower}")) {
            out += lowered(a);
            recipe.remove_prefix(9);
        } else if (recipe.starts_with("{a}")) {
            out += a;
            recipe.remove_prefix(3);
        } else if (recipe.starts_with("{b}")) {
            out += b;
            recipe.remove_prefix(3);
        } else {
            out += recipe.front();
            recipe.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace

const PromptRow* promptRow(std::string_view questionType) {
    // The first match wins, so a family row with the same key as a shell row is never reached.
    for (const PromptRow& row : kPrompts) {
        if (row.key == questionType) return &row;
    }
    for (const GameFamily& family : GameRegistry::families()) {
        for (const PromptRow& row : family.prompts) {
            if (row.key == questionType) return &row;
        }
    }
    return nullptr;
}

std::optional<PromptPaths> promptPaths(std::string_view questionType, std::string_view a,
                                       std::string_view b) {
    const PromptRow* row = promptRow(questionType);
    if (!row) return std::nullopt;
    PromptPaths paths;
    for (std::size_t i = 0; i < paths.size(); ++i) paths[i] = fill(row->slots[i], a, b);
    // "oclock" moves up into the third slot instead of leaving a gap, because playback ends at the
    // first empty slot. With "3" and "0" the slots are set-minutehand-to, 3, oclock and empty;
    // with "15" all four stay filled. The test is on the text, so "00" counts as minutes.
    if (row->key == "setMinuteGame" && b == "0") {
        paths[2] = "audio/questions/oclock";
        paths[3].clear();
    }
    return paths;
}

std::span<const std::string_view> promptKeys() {
    return kKeys;
}

}  // namespace shell
