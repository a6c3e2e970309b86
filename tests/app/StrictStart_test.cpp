// The game binary refuses to start without what its first scene needs, refuses a bad command
// line or configuration with one line on stderr, and keeps library noise off stderr.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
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
        args.insert(args.begin(), {"--data-dir", (dir_ / "data").string()});
        return runOnDefaultFolder(std::move(args));
    }

    // As run(), without a --data-dir of its own, and with XDG_DATA_HOME set to `dataHome` when
    // it is given.
    GameRun runOnDefaultFolder(std::vector<std::string> args, const std::string& dataHome = "") {
        args.insert(args.begin(), {LG_BINARY_DIR "/learning-game", "--headless"});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            if (dataHome.empty() || !std::string_view(*e).starts_with("XDG_DATA_HOME=")) {
                env.emplace_back(*e);
            }
        }
        if (!dataHome.empty()) env.push_back("XDG_DATA_HOME=" + dataHome);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string errFile = (dir_ / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        GameRun r;
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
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
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seed", "4294967297"}, "--seed"},
        {{"--category", "99"}, "--category"},
        {{"--data-dir", ""}, "--data-dir takes a folder"},
        {{"--data-dir", write("a-file", "")}, "--data-dir takes a folder, not the file"},
        {{"--config", dir_.string()}, "not a regular file"},
        {{"--config", LG_BINARY_DIR "/learning-game"}, "larger than 1 MiB"},
        {{"--config", write("binary.cfg", std::string("\x7f"
                                                      "ELF\x02\x01\x01\0\0",
                                                      9))},
         "line 1 is not text"},
        {{"--config", write("garbage.cfg", "x = 1\nno equals here\n")}, "garbage.cfg line 2"},
        {{"--config", write("year.cfg", "gate.validYear = abc\n")},
         "year.cfg line 1: gate.validYear"},
        {{"--config", write("typo.cfg", "probe.timeoutSecond = 5\n")},
         "typo.cfg line 1: unknown key probe.timeoutSecond"},
        {{"--config", write("twice.cfg", "probe.timeoutSeconds = 5\nprobe.timeoutSeconds = 6\n")},
         "twice.cfg line 2: probe.timeoutSeconds is given twice"},
        {{"--config", write("hex.cfg", "ads.saBannerPlacement = 0x10\n")},
         "hex.cfg line 1: ads.saBannerPlacement takes a whole number"},
        {{"--config", write("plus.cfg", "gate.validYear = +2000\n")}, "plus.cfg line 1"},
        {{"--config", write("tiny.cfg", "probe.timeoutSeconds = 1e-300\n")}, "tiny.cfg line 1"},
        {{"--config", write("huge.cfg", std::string(1024 * 1024 + 1, '\n'))}, "larger than 1 MiB"},
        {{"--config", write("up.cfg", "app.identifier = ..\n")},
         "up.cfg line 1: app.identifier takes one folder name"},
        {{"--config", write("out.cfg", "app.identifier = ../../../x\n")}, "out.cfg line 1"},
        {{"--config", write("long.cfg", "app.identifier = " + std::string(256, 'a') + "\n")},
         "long.cfg line 1: app.identifier takes one folder name"},
        // One year alone is checked against the other's default.
        {{"--config", write("gate.cfg", "gate.validYear = 1920\n")},
         "gate.cfg line 1: gate.oldestYear"},
        {{"--config", write("gate2.cfg", "gate.oldestYear = 2100\n")},
         "no year would open the parent gate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        expectRefused(run(c.args), 2, c.says);
    }

    // A '#' inside a value and a byte-order mark are taken.
    const GameRun r =
        run({"--seconds", "0", "--config",
             write("fine.cfg", "\xef\xbb\xbflinks.privacy = https://example.org/a#b\n")});
    EXPECT_EQ(r.status, 0) << r.err;
}

// A folder that cannot keep the saves is never played in silence: one given with --data-dir is
// refused, the default one is said and played.
TEST_F(StrictStartTest, AFolderThatCannotKeepTheSavesIsSaid) {
    const std::string file = write("a-file", "");
    fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
    struct Case {
        std::string folder;
        std::string says;
    };
    const std::vector<Case> cases = {
        {file + "/sub", "--data-dir " + file + "/sub cannot keep the saves: it cannot be created"},
        {"/proc/x/y", "--data-dir /proc/x/y cannot keep the saves: it cannot be created"},
        {"/proc", "--data-dir /proc cannot keep the saves: it cannot be written"},
        {(dir_ / "dangling").string(), "dangling cannot keep the saves: it is a link to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        expectRefused(run({"--seconds", "0.1", "--data-dir", c.folder}), 2, c.says);
    }
    EXPECT_FALSE(fs::exists(dir_ / "nowhere"));

    // The default folder (the data home and the identifier) cannot be made under a file.
    const GameRun r = runOnDefaultFolder({"--seconds", "0.1"}, file);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "learning-game: the data folder " + file +
                         "/org.example.learninggame/ cannot be created (Not a directory), so "
                         "nothing will be kept (see --data-dir)\n");

    // Nor in /proc, where the game's first saves are tried all the same: they fail without a
    // further line, as that one said so already.
    const GameRun inProc = runOnDefaultFolder({"--seconds", "0.1"}, "/proc/lg-none");
    EXPECT_EQ(inProc.status, 0) << inProc.err;
    EXPECT_EQ(inProc.err,
              "learning-game: the data folder /proc/lg-none/org.example.learninggame/ cannot be "
              "created (No such file or directory), so nothing will be kept (see --data-dir)\n");
}

TEST_F(StrictStartTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    expectRefused(run({"--seconds", "0", "--screenshot", "/dev/full"}), 1, "/dev/full");
}

// Starts the game with `args` (the binary is added), its output thrown away; -1 when it cannot
// start.
pid_t spawnQuiet(std::vector<std::string> args) {
    args.insert(args.begin(), LG_BINARY_DIR "/learning-game");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? pid : -1;
}

// Whether some process holds a flock on the file with inode `inode`, as /proc/locks lists it.
bool flockHeld(ino_t inode) {
    std::ifstream locks("/proc/locks");
    const std::string ending = ":" + std::to_string(inode);
    for (std::string line; std::getline(locks, line);) {
        if (line.find("FLOCK") == std::string::npos) continue;
        std::istringstream fields(line);
        for (std::string field; fields >> field;) {
            if (field.ends_with(ending)) return true;
        }
    }
    return false;
}

// Whatever stands at the lock file's name, two games never share a folder.
TEST_F(StrictStartTest, ASecondGameOnTheSameDataFolderSaysSoAndTheFirstPlaysOn) {
    // A fresh folder, and one whose lock file cannot be written (left by another user, say).
    for (const bool readOnlyLock : {false, true}) {
        SCOPED_TRACE(readOnlyLock ? "read-only lock file" : "fresh folder");
        const fs::path data = dir_ / (readOnlyLock ? "data-ro" : "data");
        const fs::path lockFile = data / "game.lock";
        if (readOnlyLock) {
            fs::create_directories(data);
            std::ofstream(lockFile) << "";
            fs::permissions(lockFile, fs::perms::owner_read | fs::perms::group_read);
        }
        const pid_t first = spawnQuiet({"--headless", "--data-dir", data.string()});
        ASSERT_GT(first, 0);

        // Until the first game holds its lock (bounded: it takes it before its first frame).
        bool locked = false;
        for (int i = 0; i < 2000 && !locked; ++i) {
            struct stat st {};
            locked = ::stat(lockFile.c_str(), &st) == 0 && flockHeld(st.st_ino);
            if (!locked) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(locked);

        expectRefused(run({"--seconds", "1", "--data-dir", data.string()}), 1,
                      "data folder " + data.string() + "/ is in use");

        int status = 0;
        EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first game stopped";
        ::kill(first, SIGTERM);
        ASSERT_EQ(waitpid(first, &status, 0), first);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        // Once the first game has gone, the folder is free again.
        EXPECT_EQ(run({"--seconds", "0.1", "--data-dir", data.string()}).status, 0);
    }

    // A folder at the lock file's name would hold no lock: no game starts on that folder.
    const fs::path data = dir_ / "data-dir-lock";
    fs::create_directories(data / "game.lock");
    for (int i = 0; i < 2; ++i) {
        expectRefused(run({"--seconds", "0.1", "--data-dir", data.string()}), 1,
                      (data / "game.lock").string() + " is not a regular file");
    }
    EXPECT_TRUE(fs::is_directory(data / "game.lock"));
}

// The web library loads on a thread of its own from the second frame with a request; a run
// that ends at any moment of that load leaves cleanly. Many short runs, eight at a time, each
// on a data folder of its own, end at different moments of it.
TEST_F(StrictStartTest, LeavesCleanlyWhileTheWebLibraryLoads) {
    const std::vector<std::string> seconds = {"0.05", "0.1", "0.3", "1", "3", "6", "12", "30"};
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<pid_t> running;
        for (std::size_t i = 0; i < seconds.size(); ++i) {
            const std::string data = (dir_ / ("data" + std::to_string(i))).string();
            const pid_t pid =
                spawnQuiet({"--headless", "--seconds", seconds[i], "--data-dir", data});
            ASSERT_GT(pid, 0);
            running.push_back(pid);
        }
        for (std::size_t i = 0; i < running.size(); ++i) {
            int status = 0;
            ASSERT_EQ(waitpid(running[i], &status, 0), running[i]);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "--seconds " << seconds[i] << " ended with "
                << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                        : "status " + std::to_string(WEXITSTATUS(status)));
        }
    }
}

}  // namespace
