// The prompt-key table: the clips each key queues, with the values spliced in as given.
#include "shell/PromptTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using shell::promptKeys;
using shell::PromptPaths;
using shell::promptPaths;

namespace {

// Checks the lookup that turns a prompt key and two values into an ordered set of clip paths,
// against a table of cases written out by hand. That table is used twice: once to compare each
// lookup slot by slot, and once to collect the fixed phrases that the voice list must contain. A
// key outside the table gives an empty optional, not a set of empty paths. Only the filled slots
// are written in a case, from the first slot on without gaps.
struct PromptCase {
    const char* key;
    // The two values handed to the lookup. A key may ignore them: "mathAddMissingGame" gets 5 and
    // 6, yet its only clip names neither.
    const char* a;
    const char* b;
    std::vector<std::string> clips;  // the filled slots, in order; the rest must be empty
};

// A new prompt key needs a case here, or the coverage check at the end of the first test fails.
// "setMinuteGame" appears twice because its minutes choose the clips: 0 adds none, while 45 adds
// "audio/numbers/45" before "oclock". The tense is written in lower case in the clip name, whereas
// "Antonym" and "HOT" keep their case.
const std::vector<PromptCase>& cases() {
    static const std::vector<PromptCase> c{
        {"multiply",
         "3",
         "4",
         {"audio/numbers/3", "audio/questions/times", "audio/numbers/4", "audio/questions/equals"}},
        {"mathAddGame",
         "12",
         "7",
         {"audio/numbers/12", "audio/questions/plus", "audio/numbers/7", "audio/questions/equals"}},
        {"mathMinusGame",
         "9",
         "2",
         {"audio/numbers/9", "audio/questions/minus", "audio/numbers/2", "audio/questions/equals"}},
        {"mathAddMissingGame", "5", "6", {"audio/questions/what-is-the-missing-number"}},
        {"lessNumberGame", "17", "", {"audio/questions/pop-bubbles-less-than", "audio/numbers/17"}},
        {"greaterNumberGame",
         "33",
         "",
         {"audio/questions/pop-bubbles-greater-than", "audio/numbers/33"}},
        {"positiveNumberGame", "", "", {"audio/questions/pop-bubble-positive-number"}},
        {"negativeNumberGame", "", "", {"audio/questions/pop-bubble-negative-number"}},
        {"evenNumberGame", "", "", {"audio/questions/pop-bubble-even-number"}},
        {"oddNumberGame", "", "", {"audio/questions/pop-bubble-odd-number"}},
        {"coinRecognition", "", "", {"audio/questions/which-coin-is-this"}},
        {"noteRecognition", "", "", {"audio/questions/which-note-is-this"}},
        {"coinCouting", "", "", {"audio/questions/how-much-money-is-there"}},
        {"digitalValues",
         "7",
         "",
         {"audio/questions/what-is-the-value-of", "audio/numbers/7", "audio/questions/digit"}},
        {"whatTimeGame", "", "", {"audio/questions/what-time-is-it"}},
        {"WhatTimeReads",
         "4",
         "",
         {"audio/questions/which-clock-reads", "audio/numbers/4", "audio/questions/oclock"}},
        {"WhatTimeHalfHour",
         "11",
         "",
         {"audio/questions/which-clock-half-past", "audio/numbers/11"}},
        {"setHourGame",
         "8",
         "",
         {"audio/questions/set-hourhand-to", "audio/numbers/8", "audio/questions/oclock"}},
        {"setMinuteGame",
         "3",
         "0",
         {"audio/questions/set-minutehand-to", "audio/numbers/3", "audio/questions/oclock"}},
        {"setMinuteGame",
         "3",
         "45",
         {"audio/questions/set-minutehand-to", "audio/numbers/3", "audio/numbers/45",
          "audio/questions/oclock"}},
        {"tensesSentence", "Future", "", {"audio/questions/choose-future-tense"}},
        {"tensesWord", "", "", {"audio/questions/is-the-sentence-in-past-present-future-tense"}},
        {"grammarGame",
         "adjectives",
         "",
         {"audio/questions/choose-the-adjectives-in-the-sentence"}},
        {"punctuation", "", "", {"audio/questions/drag-punctuation-complete-sentence"}},
        {"synoAntonyms",
         "Antonym",
         "HOT",
         {"audio/questions/find-the-Antonym-of", "audio/Antonym/HOT"}},
        {"spelling", "cat", "", {"audio/questions/spell-the-word", "audio/spelling/cat"}},
        {"alphabetOrder", "", "", {"audio/questions/arrange-alphabetical"}},
    };
    return c;
}

TEST(PromptTableTest, EveryKeyQueuesItsClipsAndEmptiesTheRest) {
    // A set, so the two cases of "setMinuteGame" count as one key.
    std::set<std::string> covered;
    for (const PromptCase& c : cases()) {
        SCOPED_TRACE(std::string(c.key) + " " + c.a + " " + c.b);
        const auto paths = promptPaths(c.key, c.a, c.b);
        // Must stop the test here, since the optional is read through below.
        ASSERT_TRUE(paths.has_value());
        // Starts with its slots empty and is filled from the front. Comparing the whole value
        // therefore also catches a stray clip in a later slot, not only a wrong one among the
        // first. A case must not list more clips than there are slots.
        PromptPaths expected;
        for (std::size_t i = 0; i < c.clips.size(); ++i) expected[i] = c.clips[i];
        EXPECT_EQ(*paths, expected);
        covered.insert(c.key);
    }
    const auto keys = promptKeys();
    // Works in both directions: it fails for a key without a case and for a case whose key the
    // table does not list.
    EXPECT_EQ(covered, std::set<std::string>(keys.begin(), keys.end()));
}

TEST(PromptTableTest, KeysCompareExactly) {
    // Several of these are the tap keys of the answer routing, which differ slightly from the
    // prompt keys: "digitalValue" there is "digitalValues" here, and "whatTimeReads" is
    // "WhatTimeReads". One spelling can't stand in for the other.
    for (const char* key : {"whatTimeReads", "Multiply", "CoinCounting", "synAntonyms",
                            "digitalValue", "", "multiply "}) {
        EXPECT_FALSE(promptPaths(key, "1", "2").has_value()) << key;
    }
}

TEST(PromptTableTest, ValuesAreSplicedVerbatim) {
    // A value that looks like a recipe token stays as it is.
    EXPECT_EQ((*promptPaths("spelling", "{b}", "x"))[1], "audio/spelling/{b}");
    // The tense is the exception to splicing as given: it is put into lower case, so "PaSt" finds
    // the "past" clip.
    EXPECT_EQ((*promptPaths("tensesSentence", "PaSt", ""))[0], "audio/questions/choose-past-tense");
}

// Every fixed phrase a prompt names has a line in the voice list, so the build makes its clip.
TEST(PromptTableTest, FixedPhrasesHaveVoiceLines) {
    // Built from the source directory, so the test does not depend on the directory it is run
    // from.
    std::ifstream list(std::string(LG_SOURCE_DIR) + "/assets/voice/voices.txt");
    // Without the file the set would stay empty and each phrase would be reported as missing,
    // hiding the real cause.
    ASSERT_TRUE(list) << "voice list missing";
    std::set<std::string> voiced;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') continue;
        // The clip path is the text before the first tab. On a line without a tab, find returns
        // npos and substr keeps the whole line.
        voiced.insert(line.substr(0, line.find('\t')));
    }
    for (const PromptCase& c : cases()) {
        for (const std::string& clip : c.clips) {
            // Clips outside this folder, such as "audio/numbers/3" or "audio/spelling/cat", depend
            // on the values of a question and are not fixed phrases.
            if (clip.rfind("audio/questions/", 0) != 0) continue;
            EXPECT_TRUE(voiced.count(clip)) << clip;
        }
    }
    // The cases use only the future tense, so the other names this prompt can form are listed
    // here.
    for (const char* tense : {"past", "present", "future"}) {
        EXPECT_TRUE(voiced.count(std::string("audio/questions/choose-") + tense + "-tense"));
    }
    // Likewise for the word kinds, of which the cases use only "adjectives".
    for (const char* kind : {"nouns", "verbs", "adjectives"}) {
        EXPECT_TRUE(
            voiced.count(std::string("audio/questions/choose-the-") + kind + "-in-the-sentence"));
    }
    // The cases cover only the "Antonym" form of this phrase; this is its counterpart.
    EXPECT_TRUE(voiced.count("audio/questions/find-the-Synonym-of"));
}

}  // namespace
