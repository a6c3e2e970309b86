// Every word the tenses, balloon and spelling games can speak has its line in the voice list,
// and the spelling words the game is given fit its slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "games/language/spelling/SpellingLayout.h"
#include "games/language/synonyms/WordPairs.h"

namespace games {
namespace {

// The path is the text before the first tab. A line without a tab is kept whole, since substr then
// runs to the end. If the file cannot be opened the set stays empty, which the test checks first.
std::set<std::string> voicePaths() {
    std::ifstream in(std::string(LG_SOURCE_DIR) + "/assets/voice/voices.txt");
    std::set<std::string> paths;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        paths.insert(line.substr(0, line.find('\t')));
    }
    return paths;
}

// The word is the file name without its extension, so apple.svg gives "apple". Subfolders are not
// searched, and a missing folder throws.
std::set<std::string> spellingPictures() {
    std::set<std::string> words;
    const auto folder = std::filesystem::path(LG_SOURCE_DIR) / "assets/pictures/spelling";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") words.insert(entry.path().stem().string());
    }
    return words;
}

TEST(LanguageVoiceClips, EveryAskedWordHasItsClip) {
    const auto paths = voicePaths();
    ASSERT_FALSE(paths.empty());
    const auto expectClip = [&paths](const std::string& path) {
        EXPECT_TRUE(paths.count(path)) << "no voice line " << path;
    };
    // The capital letter is part of the path that is looked up, and the comparison is
    // case-sensitive.
    for (const char* kind : {"Antonym", "Synonym"}) {
        expectClip(std::string("audio/questions/find-the-") + kind + "-of");
    }
    for (const WordPair& row : antonymTable())
        expectClip("audio/Antonym/" + upperCase(row.question));
    for (const WordPair& row : synonymTable())
        expectClip("audio/Synonym/" + upperCase(row.question));

    for (const char* tense : {"past", "present", "future"}) {
        expectClip(std::string("audio/questions/choose-") + tense + "-tense");
    }
    expectClip("audio/questions/is-the-sentence-in-past-present-future-tense");

    expectClip("audio/questions/spell-the-word");
    const auto pictures = spellingPictures();
    // There may be more pictures than listed words, but not fewer, and each listed word needs its
    // own.
    EXPECT_GE(pictures.size(), spellingWords().size());
    for (auto word : spellingWords()) {
        EXPECT_TRUE(pictures.count(std::string(word))) << "no picture for " << word;
    }
    // Looping over the pictures rather than the word list holds extra pictures to the same rules.
    // Listed words are covered too, as each must have a picture.
    for (const std::string& word : pictures) {
        EXPECT_TRUE(fitsTheSlots(word)) << word;
        expectClip("audio/spelling/" + word);
        // Each letter needs a clip of its own: "cat" asks for audio/letters/c, a and t.
        for (char letter : word) {
            EXPECT_TRUE(letter >= 'a' && letter <= 'z') << word;
            expectClip("audio/letters/" + std::string(1, letter));
        }
    }
}

}  // namespace
}  // namespace games
