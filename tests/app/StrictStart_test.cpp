// The game binary refuses to start without what its first scene needs, refuses a bad command
// line or configuration with one line on stderr, and keeps library noise off stderr.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1;
    std::string err;
};

class StrictStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("lg-strict-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    GameRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {LG_BINARY_DIR "/learning-game", "--headless", "--data-dir",
                                   (dir_ / "data").string()});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string errFile = (dir_ / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        GameRun r;
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
                r.status = WEXITSTATUS(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        std::ifstream in(errFile);
        r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return r;
    }

    // An assets folder that links to the build's, less `leaveOut` (a path inside it).
    std::string assetsWithout(const fs::path& leaveOut) {
        const fs::path built = LG_BINARY_DIR "/assets";
        const fs::path copy = dir_ / "assets";
        linkTree(built, copy, built / leaveOut);
        return copy.string();
    }

    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }

    fs::path dir_;

  private:
    // Links every entry of `from` into `to`, descending only into folders that hold `skip`.
    static void linkTree(const fs::path& from, const fs::path& to, const fs::path& skip) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path& p = entry.path();
            if (p == skip) continue;
            const auto rel = skip.lexically_relative(p);
            if (entry.is_directory() && !rel.empty() && *rel.begin() != "..") {
                linkTree(p, to / p.filename(), skip);
            } else {
                fs::create_symlink(p, to / p.filename());
            }
        }
    }
};

// One line on stderr, the expected exit status, and the words that say what is wrong.
void expectRefused(const GameRun& r, int status, const std::string& says) {
    EXPECT_EQ(r.status, status) << r.err;
    EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(StrictStartTest, AStartWithEverythingInPlaceSaysNothing) {
    const GameRun r = run({"--seconds", "0.5"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

TEST_F(StrictStartTest, RefusesToStartWithoutTheAssetsFontOrAPictureOfTheFirstScene) {
    expectRefused(run({"--assets", (dir_ / "nowhere").string()}), 1, "assets folder");
    expectRefused(run({"--assets", assetsWithout("fonts/game.ttf")}), 1, "font");
    fs::remove_all(dir_ / "assets");
    expectRefused(run({"--assets", assetsWithout("pictures/ui/sky.png")}), 1, "ui/sky");
    fs::remove_all(dir_ / "assets");
    expectRefused(run({"--assets", assetsWithout("audio/music/loop.wav")}), 1, "audio/music/loop");

    // A picture of the first scene cut short is refused as a missing one is.
    fs::remove_all(dir_ / "assets");
    {
        const std::string cut = assetsWithout("pictures/ui/sky.png");
        std::ifstream in(LG_BINARY_DIR "/assets/pictures/ui/sky.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        write("assets/pictures/ui/sky.png", bytes.substr(0, bytes.size() / 2));
        expectRefused(run({"--assets", cut}), 1, "picture damaged: ui/sky");
    }

    // A damaged font is refused as a missing one is.
    fs::remove_all(dir_ / "assets");
    const std::string assets = assetsWithout("fonts/game.ttf");
    fs::remove(fs::path(assets) / "fonts" / "game.ttf");
    write("assets/fonts/game.ttf", "not a font");
    expectRefused(run({"--assets", assets}), 1, "font");
}

TEST_F(StrictStartTest, RefusesABadCommandLineOrConfiguration) {
    expectRefused(run({"--seconds", "nan"}), 2, "--seconds");
    expectRefused(run({"--seed", "4294967297"}), 2, "--seed");
    expectRefused(run({"--category", "99"}), 2, "--category");
    expectRefused(run({"--config", dir_.string()}), 2, "not a regular file");
    expectRefused(run({"--config", LG_BINARY_DIR "/learning-game"}), 2, "line 1 is not text");
    expectRefused(run({"--config", write("garbage.cfg", "x = 1\nno equals here\n")}), 2,
                  "garbage.cfg line 2");
    expectRefused(run({"--config", write("year.cfg", "gate.validYear = abc\n")}), 2,
                  "year.cfg line 1: gate.validYear");
}

TEST_F(StrictStartTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    expectRefused(run({"--seconds", "0", "--screenshot", "/dev/full"}), 1, "/dev/full");
}

}  // namespace
