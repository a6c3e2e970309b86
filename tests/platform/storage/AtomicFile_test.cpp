#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(AtomicFileTest, ReplacesWholeFilesAndReadsWithinALimit) {
    std::string pattern = (fs::temp_directory_path() / "atomic-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string path = pattern + "/f.dat";
    std::string error;
    std::vector<std::uint8_t> out{9};

    EXPECT_EQ(AtomicFile::read(path, 100, out, error), AtomicFile::ReadStatus::Missing);

    // A shorter content replaces a longer one entirely; no temporary file is left behind.
    ASSERT_TRUE(AtomicFile::write(path, std::vector<std::uint8_t>(50, 1), error));
    ASSERT_TRUE(AtomicFile::write(path, std::vector<std::uint8_t>{1, 2, 3}, error)) << error;
    EXPECT_FALSE(fs::exists(AtomicFile::temporaryPath(path)));
    ASSERT_EQ(AtomicFile::read(path, 3, out, error), AtomicFile::ReadStatus::Ok);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 2, 3}));

    out = {9};
    EXPECT_EQ(AtomicFile::read(path, 2, out, error), AtomicFile::ReadStatus::TooLarge);
    EXPECT_EQ(out, std::vector<std::uint8_t>{9});
    EXPECT_EQ(AtomicFile::read(pattern, 100, out, error), AtomicFile::ReadStatus::Failed);

    // A target that cannot be replaced (here a folder) fails and leaves no temporary file.
    fs::create_directory(pattern + "/dir");
    EXPECT_FALSE(AtomicFile::write(pattern + "/dir", std::vector<std::uint8_t>{1}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(AtomicFile::temporaryPath(pattern + "/dir")));
    fs::remove_all(pattern);
}

}  // namespace
}  // namespace engine
