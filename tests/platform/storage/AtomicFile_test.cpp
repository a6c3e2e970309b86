#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/testkit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(AtomicFileTest, ReplacesWholeFilesAndReadsWithinALimit) {
    testkit::TempFolder dir;
    const std::string path = dir.withSlash() + "f.dat";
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
    EXPECT_EQ(AtomicFile::read(dir.path().string(), 100, out, error),
              AtomicFile::ReadStatus::Failed);

    // A target that cannot be replaced (here a folder) fails and leaves no temporary file.
    fs::create_directory(dir.withSlash() + "dir");
    EXPECT_FALSE(AtomicFile::write(dir.withSlash() + "dir", std::vector<std::uint8_t>{1}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(AtomicFile::temporaryPath(dir.withSlash() + "dir")));
}

}  // namespace
}  // namespace engine
