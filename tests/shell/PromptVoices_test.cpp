// Every clip the prompt table can name is in the voice list the build speaks.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "shell/PromptTable.h"

namespace {

std::set<std::string> voicePaths() {
    std::set<std::string> paths;
    std::ifstream in(LG_SOURCE_DIR "/assets/voice/voices.txt");
    std::string line;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        paths.insert(line.substr(0, tab));
    }
    return paths;
}

TEST(PromptVoicesTest, EveryPromptClipIsInTheVoiceList) {
    const auto voices = voicePaths();
    ASSERT_FALSE(voices.empty());
    // Values the games splice in are stood in for by markers; a path built from a value must at
    // least lead into a family of clips that the list has ("audio/numbers/...").
    const std::string a = "\x01";
    const std::string b = "\x02";
    for (std::string_view key : shell::promptKeys()) {
        auto paths = shell::promptPaths(key, a, b);
        ASSERT_TRUE(paths) << key;
        for (const std::string& p : *paths) {
            if (p.empty()) continue;
            const auto marker = p.find_first_of("\x01\x02");
            if (marker == std::string::npos) {
                EXPECT_TRUE(voices.count(p)) << key << ": " << p;
                continue;
            }
            const std::string family = p.substr(0, marker);
            auto it = voices.lower_bound(family);
            EXPECT_TRUE(it != voices.end() && it->rfind(family, 0) == 0)
                << key << ": no clip under " << family;
        }
    }
}

}  // namespace
