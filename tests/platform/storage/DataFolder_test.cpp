#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "tests/testkit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Runs `body` in a child process that sees `folder` read-only: as the super-user (whom file
// permissions do not stop) on a read-only bind mount in a mount namespace of its own, else by
// taking the write permissions away from the folder and what it holds (given back afterwards).
// The child's exit status: `body`'s, or kCannotMakeReadOnly.
constexpr int kCannotMakeReadOnly = 77;
int inReadOnlyFolder(const fs::path& folder, const std::function<int()>& body) {
    const bool root = ::geteuid() == 0;
    const auto setWritable = [&folder](bool writable) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) ::chmod(entry.path().c_str(), writable ? 0600 : 0400);
        }
        ::chmod(folder.c_str(), writable ? 0700 : 0500);
    };
    if (!root) setWritable(false);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (root && (::unshare(CLONE_NEWNS) != 0 ||
                     ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                     ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                     ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                             nullptr) != 0)) {
            ::_exit(kCannotMakeReadOnly);
        }
        ::_exit(body());
    }
    int status = 0;
    const bool waited = pid > 0 && ::waitpid(pid, &status, 0) == pid;
    if (!root) setWritable(true);
    return waited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = temp_.path().string();
        id_ = Config::get("app.identifier", "org.example.learninggame");
    }
    void TearDown() override { DataFolder::set(""); }
    testkit::TempFolder temp_;
    std::string root_;
    std::string id_;  // the application identifier
};

TEST_F(DataFolderTest, GivenFolderIsCreatedAndEndsWithASeparator) {
    for (const std::string& given : {root_ + "/a/b", root_ + "/c/"}) {
        DataFolder::set(given);
        const std::string path = DataFolder::path();
        EXPECT_EQ(path.back(), '/');
        EXPECT_EQ(fs::path(path + "playerInfo.dat").parent_path(), fs::path(path).parent_path());
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_EQ(fs::canonical(path), fs::canonical(given));
    }
}

TEST_F(DataFolderTest, DefaultIsTheXdgDataHomeAndTheApplicationIdentifier) {
    ScopedEnv home("HOME", (root_ + "/home").c_str());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (root_ + "/xdg").c_str());
        EXPECT_EQ(DataFolder::path(), root_ + "/xdg/" + id_ + "/");
        EXPECT_TRUE(fs::is_directory(root_ + "/xdg/" + id_));
    }
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", unusable);
        EXPECT_EQ(DataFolder::path(), root_ + "/home/.local/share/" + id_ + "/");
    }
}

TEST_F(DataFolderTest, TheLockKeepsASecondTakerOut) {
    std::string error;
    EXPECT_EQ(DataFolder::lock(root_, error), DataFolder::LockResult::Locked) << error;
    EXPECT_TRUE(fs::is_regular_file(root_ + "/" + DataFolder::kLockFile));
    // A second open of the lock file is a second taker, as another game's would be.
    EXPECT_EQ(DataFolder::lock(root_ + "/", error), DataFolder::LockResult::InUse);

    // A link in place of the lock file is not followed, and leaves no folder unlocked: the lock
    // file takes the link's place, keeps a second taker out, and what the link pointed at (a
    // file, or a name where nothing is) stays as it was.
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
        testkit::TempFolder other;
        const fs::path target = other.path() / "target";
        if (!dangling) std::ofstream(target) << "keep";
        const fs::path lockFile = other.path() / DataFolder::kLockFile;
        fs::create_symlink(target, lockFile);
        EXPECT_EQ(DataFolder::lock(other.path().string(), error), DataFolder::LockResult::Locked)
            << error;
        EXPECT_FALSE(fs::is_symlink(lockFile));
        EXPECT_TRUE(fs::is_regular_file(lockFile));
        EXPECT_EQ(DataFolder::lock(other.path().string(), error), DataFolder::LockResult::InUse);
        if (dangling) {
            EXPECT_FALSE(fs::exists(target));
        } else {
            EXPECT_EQ(fs::file_size(target), 4u);
        }
    }
}

// Whatever stands at the lock file's name holds the lock or stops the start: never a folder
// played unlocked.
TEST_F(DataFolderTest, WhatStandsAtTheLockFilesNameIsLockedOrNamed) {
    std::string error;
    // A folder, a pipe (which must not hold the start up) and a socket at the name are named
    // and left as they are.
    for (const char* kind : {"folder", "pipe", "socket"}) {
        SCOPED_TRACE(kind);
        testkit::TempFolder other;
        const fs::path lockFile = other.path() / DataFolder::kLockFile;
        if (kind == std::string("folder")) {
            fs::create_directory(lockFile);
        } else if (kind == std::string("pipe")) {
            ASSERT_EQ(::mkfifo(lockFile.c_str(), 0600), 0);
        } else {
            const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            ASSERT_LT(lockFile.string().size(), sizeof address.sun_path);
            std::strcpy(address.sun_path, lockFile.c_str());
            ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(sock);
        }
        const fs::file_type before = fs::symlink_status(lockFile).type();
        error.clear();
        EXPECT_EQ(DataFolder::lock(other.path().string(), error), DataFolder::LockResult::Failed);
        EXPECT_NE(error.find(lockFile.string() + " is not a regular file"), std::string::npos)
            << error;
        EXPECT_EQ(fs::symlink_status(lockFile).type(), before);
    }

    // A lock file that cannot be written locks all the same: the lock needs no write access.
    testkit::TempFolder other;
    std::ofstream(other.path() / DataFolder::kLockFile) << "";
    const int status = inReadOnlyFolder(other.path(), [&other] {
        std::string why;
        if (DataFolder::lock(other.path().string(), why) != DataFolder::LockResult::Locked)
            return 1;
        if (DataFolder::lock(other.path().string(), why) != DataFolder::LockResult::InUse) return 2;
        return 0;
    });
    if (status == kCannotMakeReadOnly) GTEST_SKIP() << "no read-only mount can be made here";
    EXPECT_EQ(status, 0) << "1: not locked, 2: a second taker got in";
}

TEST_F(DataFolderTest, KeepsFilesOnlyInAFolderThatCanBeMadeAndWritten) {
    std::string error;
    const std::string made = root_ + "/a/b/";
    EXPECT_TRUE(DataFolder::canKeepFiles(made, error)) << error;
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_TRUE(fs::is_empty(made)) << "the probe is removed";
    EXPECT_TRUE(DataFolder::canKeepFiles(made, error)) << "an existing folder: " << error;

    std::ofstream(root_ + "/file") << "x";
    fs::create_symlink(root_ + "/nowhere", root_ + "/dangling");
    struct Case {
        std::string folder;
        std::string says;
    };
    const std::vector<Case> cases = {
        {root_ + "/file/sub/", "cannot be created (Not a directory)"},
        {root_ + "/file/", "cannot be created"},
        {root_ + "/dangling/", "is a link to " + root_ + "/nowhere, which is no folder"},
        {"/proc/no/such/folder/", "cannot be created"},
        {"/proc/", "cannot be written"},  // a folder nobody may write, the super-user too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        error.clear();
        EXPECT_FALSE(DataFolder::canKeepFiles(c.folder, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    EXPECT_FALSE(fs::exists(root_ + "/nowhere"));

    const int status = inReadOnlyFolder(made, [&made] {
        std::string why;
        return !DataFolder::canKeepFiles(made, why) && why.starts_with("cannot be written") ? 0 : 1;
    });
    if (status == kCannotMakeReadOnly) GTEST_SKIP() << "no read-only mount can be made here";
    EXPECT_EQ(status, 0) << "a read-only folder was taken as one that keeps files";
}

// The folder may be shared (`--data-dir ~/Documents`): only names that the game's own saves
// make are removed, never a file of the user's that merely looks like a temporary.
TEST_F(DataFolderTest, ClearsTheTemporariesOfSavesCutShortAndNothingElse) {
    testkit::TempFolder outside;
    const fs::path target = outside.path() / "precious.learning-game-save-abcdef";
    std::ofstream(target) << "keep";
    const auto file = [this](const std::string& name) { std::ofstream(root_ + "/" + name) << "x"; };
    // Removed: save temporaries (the game's mark and six letters or digits), the old forms of
    // the game's own files' temporaries, and links of either kind (the link, never what it
    // points at).
    for (const char* name :
         {"preferences.json.learning-game-save-AbC123", "sticker.dat.learning-game-save-000000",
          "holiday.jpg.learning-game-save-xYz789", "preferences.json.tmp", "sticker.dat.tmp",
          "playerInfo.dat.tmp-Ab12Cd", "JsonFile.json.tmp", "crosspromo.json.tmp-zzzzzz"}) {
        file(name);
    }
    fs::create_symlink(target, root_ + "/link.learning-game-save-zzzzzz");
    fs::create_symlink(target, root_ + "/sticker.dat.tmp-AAAAAA");
    fs::create_symlink(root_ + "/nowhere", root_ + "/preferences.json.learning-game-save-dAnGl1");
    // Kept: the user's files with temporary-looking names, near misses of the game's names, and a
    // folder with a temporary's name along with what it holds.
    const std::set<std::string> kept = {"preferences.json",
                                        "essay.tmp",
                                        "old.tmp",
                                        ".tmp",
                                        "holiday.jpg.tmp-abc123",
                                        "notes.txt.tmp-AbC123",
                                        "x.learning-game-save-12345",
                                        "x.learning-game-save-1234567",
                                        "x.learning-game-save-ab_def",
                                        "a.learning-game-save-abcdef.png",
                                        "preferences.json.tmp-12345",
                                        "preferences.json.tmpx",
                                        "mypreferences.json.tmp",
                                        "folder.learning-game-save-abcdef"};
    for (const std::string& name : kept) {
        if (!name.starts_with("folder")) file(name);
    }
    fs::create_directory(root_ + "/folder.learning-game-save-abcdef");
    file("folder.learning-game-save-abcdef/inside.learning-game-save-abcdef");

    EXPECT_EQ(DataFolder::clearTemporaries(root_ + "/"), 11);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(root_)) left.insert(entry.path().filename());
    EXPECT_EQ(left, kept);
    EXPECT_TRUE(
        fs::exists(root_ + "/folder.learning-game-save-abcdef/inside.learning-game-save-abcdef"));
    EXPECT_EQ(fs::file_size(target), 4u);
    EXPECT_EQ(DataFolder::clearTemporaries(root_ + "/missing/"), 0);
}

}  // namespace
}  // namespace engine
