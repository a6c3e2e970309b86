#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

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
