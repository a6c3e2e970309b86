#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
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

}  // namespace
}  // namespace engine
