// Data test of the voice list assets/voice/voices.txt: the rules every line must obey and the
// clip families the game asks for by path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct VoiceLine {
    int lineNumber = 0;
    std::string path;
    std::string words;
    bool hasTab = false;
};

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Reads every line that is not empty and not a comment.
std::vector<VoiceLine> readVoiceList() {
    std::ifstream in(std::string(LG_SOURCE_DIR) + "/assets/voice/voices.txt");
    EXPECT_TRUE(in.good()) << "assets/voice/voices.txt cannot be read";
    std::vector<VoiceLine> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        VoiceLine line;
        line.lineNumber = number;
        const auto tab = text.find('\t');
        line.hasTab = tab != std::string::npos;
        line.path = text.substr(0, tab);
        if (line.hasTab) line.words = text.substr(tab + 1);
        lines.push_back(line);
    }
    return lines;
}

std::set<std::string> listedPaths() {
    std::set<std::string> paths;
    for (const auto& line : readVoiceList()) paths.insert(line.path);
    return paths;
}

TEST(VoiceList, EveryLineHasASafePathAndWords) {
    // The path becomes a file below the build's asset folder: "audio/" and then names of
    // letters, digits, '-' and '_' only, so no "..", no leading '/', no hidden or odd names.
    const std::regex safePath("audio(/[A-Za-z0-9_-]+)+");
    const auto lines = readVoiceList();
    ASSERT_GT(lines.size(), 200u);
    for (const auto& line : lines) {
        SCOPED_TRACE("line " + std::to_string(line.lineNumber) + ": " + line.path);
        EXPECT_TRUE(line.hasTab) << "no tab between the path and the words";
        EXPECT_TRUE(std::regex_match(line.path, safePath)) << "unsafe resource path";
        EXPECT_FALSE(trim(line.words).empty()) << "no words to speak";
        EXPECT_EQ(line.words.find('\t'), std::string::npos) << "a second tab in the words";
    }
}

TEST(VoiceList, NoPathIsListedTwice) {
    std::map<std::string, int> firstLine;
    for (const auto& line : readVoiceList()) {
        const auto [it, added] = firstLine.emplace(line.path, line.lineNumber);
        EXPECT_TRUE(added) << line.path << " on line " << line.lineNumber
                           << " was already listed on line " << it->second;
    }
}

TEST(VoiceList, HoldsTheClipFamiliesTheGameAsksFor) {
    struct Family {
        std::string prefix;
        std::vector<std::string> names;
    };
    auto range = [](int from, int to) {
        std::vector<std::string> names;
        for (int n = from; n <= to; ++n) names.push_back(std::to_string(n));
        return names;
    };
    std::vector<std::string> letters;
    for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(1, c);
    const std::vector<Family> families = {
        {"audio/positive/positive-", range(1, 7)},
        {"audio/negative/negative-", range(1, 7)},
        {"audio/numbers/", range(0, 100)},
        {"audio/letters/", letters},
        {"audio/questions/", {"plus", "minus", "times", "equals", "what-is-the-missing-number"}},
    };
    const auto paths = listedPaths();
    for (const auto& family : families) {
        for (const auto& name : family.names) {
            EXPECT_TRUE(paths.count(family.prefix + name)) << "missing " << family.prefix + name;
        }
    }
}

// The spelling game asks the word of a picture by the picture's name, and speaks it from
// "audio/spelling/" + word: pictures and clips must match one to one.
TEST(VoiceList, SpellingPicturesAndWordClipsMatch) {
    const std::filesystem::path folder =
        std::filesystem::path(LG_SOURCE_DIR) / "assets" / "pictures" / "spelling";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    std::set<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") pictures.insert(entry.path().stem().string());
    }
    EXPECT_GE(pictures.size(), 57u);

    const std::regex wordShape("[a-z]{1,7}");
    std::set<std::string> clips;
    const std::string prefix = "audio/spelling/";
    for (const auto& path : listedPaths()) {
        if (path.rfind(prefix, 0) == 0) clips.insert(path.substr(prefix.size()));
    }
    for (const auto& word : pictures) {
        EXPECT_TRUE(std::regex_match(word, wordShape)) << "picture name " << word;
        EXPECT_TRUE(clips.count(word)) << "no clip for the spelling picture " << word;
    }
    for (const auto& word : clips) {
        EXPECT_TRUE(pictures.count(word)) << "no picture for the spelling clip " << word;
    }
}

}  // namespace
