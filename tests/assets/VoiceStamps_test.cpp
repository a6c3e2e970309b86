// The build's voice-list step (tools/assets/voice-stamps.sh): it refuses a bad list with a
// message naming the line, and rewrites only the stamps of the clips whose words or voice
// settings changed, which is what keeps the voice build incremental.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/testkit/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Each test works in its own temporary folder. writeList() puts down the list, run() hands it to
// the shell script and keeps what it printed, and stamp() and read() look at the files it left.
// Stamps stay between calls, so a test can change the list and run again over them.
class VoiceStampsTest : public ::testing::Test {
  protected:
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before run() starts the script. A second call replaces the list.
    void writeList(const std::string& content) { std::ofstream(dir_ / "voices.txt") << content; }

    // Runs the script on the list; returns its exit status and keeps its output.
    int run(const std::string& voice = "en-us", const std::string& speed = "150") {
        // popen() reads standard output only, so 2>&1 is needed to get error messages into output_
        // as well. Voice and speed go in without quotes and must be plain words.
        const std::string command =
            "bash '" + std::string(LG_SOURCE_DIR) + "/tools/assets/voice-stamps.sh' '" +
            (dir_ / "voices.txt").string() + "' '" + (dir_ / "stamps").string() + "' " + voice +
            " " + speed + " 50 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return -1;
        output_.clear();
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output_ += buffer;
        // pclose() waits for the shell and returns a wait status, not an exit code, hence the
        // macros. A shell ended by a signal counts as -1.
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The ending is added to the whole path: "audio/numbers/1" gives stamps/audio/numbers/1.txt.
    fs::path stamp(const std::string& path) const { return dir_ / "stamps" / (path + ".txt"); }

    std::string read(const fs::path& file) const {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Marks every stamp as an hour old, so that a rewrite shows in its modification time.
    void ageStamps() {
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
        // The stamps lie in subfolders, so the walk is recursive. It throws if the folder is
        // missing, so a successful run has to come first.
        for (const auto& e : fs::recursive_directory_iterator(dir_ / "stamps")) {
            if (e.is_regular_file()) fs::last_write_time(e.path(), old);
        }
    }
    bool rewrittenSince(const fs::path& file, fs::file_time_type mark) const {
        return fs::last_write_time(file) > mark;
    }

    testkit::TempFolder folder_;  // a fresh one for each test
    // Initialised from folder_, so it must stay declared after it.
    const fs::path dir_ = folder_.path();
    std::string output_;
};

TEST_F(VoiceStampsTest, RefusesABadListAndNamesTheLine) {
    struct Case {
        const char* name;
        std::string list;
        std::string message;
    };
    const Case cases[] = {
        {"no tab", "audio/numbers/1 one\n", ":1: expected a resource path, a tab"},
        {"climbs out", "audio/../../etc/x\tx\n", ":1: bad resource path"},
        {"absolute", "/audio/x\tx\n", ":1: bad resource path"},
        {"not a voice path", "pictures/x\tx\n", ":1: bad resource path"},
        {"no words", "# header\naudio/numbers/1\t  \n", ":2: 'audio/numbers/1' needs"},
        {"listed twice", "audio/numbers/1\tone\naudio/numbers/1\tuno\n",
         ":2: 'audio/numbers/1' is listed twice (first on line 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeList(c.list);
        EXPECT_NE(run(), 0);
        EXPECT_NE(output_.find(c.message), std::string::npos) << output_;
    }
    // From stamps/, the path "audio/../../etc/x" would end in etc/ beside the list.
    EXPECT_FALSE(fs::exists(dir_ / "etc"));
}

TEST_F(VoiceStampsTest, RewritesOnlyTheStampsThatChanged) {
    writeList("# numbers\naudio/numbers/1\tone\n\naudio/numbers/2\ttwo\naudio/letters/a\ta\n");
    ASSERT_EQ(run(), 0) << output_;
    EXPECT_EQ(output_, "audio/numbers/1\naudio/numbers/2\naudio/letters/a\n");
    EXPECT_NE(read(stamp("audio/numbers/2")).find("text two"), std::string::npos);

    ageStamps();
    // One minute ago lies between the aged stamps, an hour old, and anything written from now on,
    // so no test has to sleep.
    auto mark = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    writeList("# numbers\naudio/numbers/1\tone\n\naudio/numbers/2\tTwo!\naudio/letters/a\ta\n");
    ASSERT_EQ(run(), 0) << output_;
    EXPECT_FALSE(rewrittenSince(stamp("audio/numbers/1"), mark));
    EXPECT_TRUE(rewrittenSince(stamp("audio/numbers/2"), mark));
    EXPECT_FALSE(rewrittenSince(stamp("audio/letters/a"), mark));
    EXPECT_NE(read(stamp("audio/numbers/2")).find("text Two!"), std::string::npos);

    // New voice settings concern every clip.
    ageStamps();
    mark = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    // Only the voice differs from the run before; the words and the speed are the same.
    ASSERT_EQ(run("en-gb", "150"), 0) << output_;
    for (const char* path : {"audio/numbers/1", "audio/numbers/2", "audio/letters/a"}) {
        EXPECT_TRUE(rewrittenSince(stamp(path), mark)) << path;
        EXPECT_NE(read(stamp(path)).find("voice en-gb"), std::string::npos) << path;
    }
}

}  // namespace
