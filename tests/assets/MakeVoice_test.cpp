// The voice step's festival script (tools/assets/make-voice.sh --script): the words of a clip
// reach the synthesizer as text, whatever characters they hold; a clip of one letter is said as
// the letter's name; the pronunciation hints become lexicon entries, and bad hints or voice
// settings stop the build instead of reaching the synthesizer.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/testkit/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class MakeVoiceTest : public ::testing::Test {
  protected:
    // The script for a clip of `text` with these hints; returns the exit status.
    int script(const std::string& text, const std::string& hints = "",
               const std::string& voice = "cmu_us_slt_arctic_hts",
               const std::string& speed = "0.9") {
        std::ofstream(dir_ / "stamp.txt")
            << "voice " << voice << "\nspeed " << speed << "\npitch 0\ntext " << text << "\n";
        std::ofstream(dir_ / "hints.txt") << hints;
        const std::string command =
            "bash '" + std::string(LG_SOURCE_DIR) + "/tools/assets/make-voice.sh' --script '" +
            (dir_ / "stamp.txt").string() + "' '" + (dir_ / "hints.txt").string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return -1;
        output_.clear();
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output_ += buffer;
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool says(const std::string& line) const { return output_.find(line) != std::string::npos; }

    testkit::TempFolder folder_;  // a fresh one for each test
    const fs::path dir_ = folder_.path();
    std::string output_;
};

TEST_F(MakeVoiceTest, WordsReachTheSynthesizerAsTextAndLettersByName) {
    const struct {
        std::string text;
        std::string line;
    } cases[] = {
        {"What is the missing number?", "(Utterance Text \"What is the missing number?\")"},
        // Quotes, backslashes and brackets stay inside the text.
        {"say \"hi\") (exit) \\", "(Utterance Text \"say \\\"hi\\\") (exit) \\\\\")"},
        {"o'clock", "(Utterance Text \"o'clock\")"},
        // One letter is the letter's name (a noun), not the article "a".
        {"a", "(Utterance Words ((a ((pos nn)))))"},
        {"Z", "(Utterance Words ((z ((pos nn)))))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(script(c.text), 0) << output_;
        EXPECT_TRUE(says(c.line)) << output_;
    }
}

TEST_F(MakeVoiceTest, HintsBecomeLexiconEntriesAndBadOnesStopTheBuild) {
    ASSERT_EQ(script("antonym", "# comment\n\nantonym\tae1 n t ax0 n ih0 m\n"), 0) << output_;
    EXPECT_TRUE(
        says("(lex.add.entry (list \"antonym\" nil (lex.syllabify.phstress (quote (ae1 n t "
             "ax0 n ih0 m)))))"))
        << output_;

    const struct {
        const char* name;
        std::string hints;
    } bad[] = {
        {"no phones", "antonym\n"},
        {"not phones", "antonym\tae1 (system \"rm\")\n"},
        {"upper case", "antonym\tAE1 N\n"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(script("antonym", c.hints), 0);
        EXPECT_TRUE(says("bad entry for 'antonym'")) << output_;
    }
    EXPECT_NE(script("one", "", "slt) (quit"), 0);
    EXPECT_NE(script("one", "", "cmu_us_slt_arctic_hts", "fast"), 0);
    EXPECT_TRUE(says("bad voice settings")) << output_;
}

}  // namespace
