#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/testkit/FileSizeLimit.h"
#include "tests/testkit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const testkit::TempFolder& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(AtomicFileTest, ReplacesWholeFilesAndReadsWithinALimit) {
    testkit::TempFolder dir;
    const std::string path = dir.withSlash() + "f.dat";
    std::string error;
    std::vector<std::uint8_t> out{9};

    EXPECT_EQ(AtomicFile::read(path, 100, out, error), AtomicFile::ReadStatus::Missing);

    // A shorter content replaces a longer one entirely; no temporary file is left behind.
    ASSERT_TRUE(AtomicFile::write(path, std::vector<std::uint8_t>(50, 1), error));
    ASSERT_TRUE(AtomicFile::write(path, std::vector<std::uint8_t>{1, 2, 3}, error)) << error;
    EXPECT_EQ(namesIn(dir), std::set<std::string>{"f.dat"});
    ASSERT_EQ(AtomicFile::read(path, 3, out, error), AtomicFile::ReadStatus::Ok);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 2, 3}));
    // The usual mode of a new file, not the temporary file's 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0644 & ~mask));

    out = {9};
    EXPECT_EQ(AtomicFile::read(path, 2, out, error), AtomicFile::ReadStatus::TooLarge);
    EXPECT_EQ(out, std::vector<std::uint8_t>{9});
    EXPECT_EQ(AtomicFile::read(dir.path().string(), 100, out, error),
              AtomicFile::ReadStatus::Failed);
    // A FIFO is refused at once; reading it would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo((dir.withSlash() + "fifo").c_str(), 0600), 0);
    EXPECT_EQ(AtomicFile::read(dir.withSlash() + "fifo", 100, out, error),
              AtomicFile::ReadStatus::Failed);
    fs::remove(dir.withSlash() + "fifo");

    // A target that cannot be replaced (here a folder) fails and leaves no temporary file.
    fs::create_directory(dir.withSlash() + "dir");
    error.clear();
    EXPECT_FALSE(AtomicFile::write(dir.withSlash() + "dir", std::vector<std::uint8_t>{1}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"dir", "f.dat"}));
}

TEST(AtomicFileTest, SymlinksInTheFolderNeverLeadAWriteOutsideIt) {
    testkit::TempFolder dir;
    testkit::TempFolder outside;
    for (const char* name : {"a", "b"}) std::ofstream(outside.path() / name) << "outside";
    // One at the name a write once went through, one at the target itself.
    fs::create_symlink(outside.path() / "a", dir.path() / "f.dat.tmp");
    fs::create_symlink(outside.path() / "b", dir.path() / "g.dat");

    std::string error;
    ASSERT_TRUE(AtomicFile::write(dir.withSlash() + "f.dat", bytes("new f"), error)) << error;
    ASSERT_TRUE(AtomicFile::write(dir.withSlash() + "g.dat", bytes("new g"), error)) << error;

    EXPECT_EQ(contentOf(outside.path() / "a"), "outside");
    EXPECT_EQ(contentOf(outside.path() / "b"), "outside");
    EXPECT_EQ(contentOf(dir.path() / "f.dat"), "new f");
    // The link at the target was replaced by the file, not written through.
    EXPECT_FALSE(fs::is_symlink(dir.path() / "g.dat"));
    EXPECT_EQ(contentOf(dir.path() / "g.dat"), "new g");
}

TEST(AtomicFileTest, TwoWritersOfOneTargetEachHaveATemporaryOfTheirOwn) {
    testkit::TempFolder dir;
    const std::string path = dir.withSlash() + "sticker.dat";
    std::string error;
    ASSERT_TRUE(AtomicFile::write(path, bytes("old"), error));
    {
        AtomicFile::Replacement first(path);
        AtomicFile::Replacement second(path);
        ASSERT_TRUE(first.ok()) << first.error();
        ASSERT_TRUE(second.ok()) << second.error();
        EXPECT_NE(first.temporaryPath(), second.temporaryPath());
        // The name the data folder's start-up clearing looks for.
        const std::regex temporaryName(std::regex_replace(path, std::regex("\\."), "\\.") +
                                       "\\.learning-game-save-[A-Za-z0-9]{6}");
        EXPECT_TRUE(std::regex_match(first.temporaryPath(), temporaryName))
            << first.temporaryPath();

        ASSERT_TRUE(first.append(bytes("first, and whole")));
        ASSERT_TRUE(second.append(bytes("second")));
        AtomicFile::Replacement abandoned(path);
        ASSERT_TRUE(abandoned.append(bytes("never committed")));
        ASSERT_TRUE(second.commit());
        ASSERT_TRUE(first.commit());
    }
    EXPECT_EQ(contentOf(path), "first, and whole");
    EXPECT_EQ(namesIn(dir), std::set<std::string>{"sticker.dat"});
}

TEST(AtomicFileTest, AFailedWriteLeavesTheOldFileWholeAndReportsFailure) {
    testkit::TempFolder dir;
    const std::string path = dir.withSlash() + "playerInfo.dat";
    const std::string old(300, 'o');
    std::string error;
    ASSERT_TRUE(AtomicFile::write(path, bytes(old), error));
    {
        // The disk "fills up" part-way through the new content.
        testkit::FileSizeLimit limit(1000);
        EXPECT_FALSE(AtomicFile::write(path, std::vector<std::uint8_t>(5000, 'n'), error));
    }
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(contentOf(path), old);
    EXPECT_EQ(namesIn(dir), std::set<std::string>{"playerInfo.dat"});

    // A folder that does not exist: no temporary file can be made.
    error.clear();
    EXPECT_FALSE(AtomicFile::write(dir.withSlash() + "gone/f.dat", bytes("x"), error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

// What reached the disk, in order: "flush <file content>" for each flush of a file, "flush
// folder" for a folder's, "rename <content of the file renamed>".
std::vector<std::string>& diskLog() {
    static std::vector<std::string> log;
    return log;
}
int failWith = 0;  // the errno a flush fails with; 0: flushes succeed

std::string contentOfFd(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return "?";
    if (S_ISDIR(st.st_mode)) return "folder";
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    if (::pread(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) return "?";
    return text;
}

int loggedFlush(int fd) {
    diskLog().push_back("flush " + contentOfFd(fd));
    if (failWith != 0) {
        errno = failWith;
        return -1;
    }
    return ::fsync(fd);
}

int loggedRename(const char* from, const char* to) {
    diskLog().push_back("rename " + contentOf(from));
    return std::rename(from, to);
}

class DiskCallsLog {
  public:
    DiskCallsLog() : saved_(AtomicFile::diskCalls()) {
        diskLog().clear();
        failWith = 0;
        AtomicFile::diskCalls() = {&loggedFlush, &loggedRename};
    }
    ~DiskCallsLog() { AtomicFile::diskCalls() = saved_; }
    DiskCallsLog(const DiskCallsLog&) = delete;
    DiskCallsLog& operator=(const DiskCallsLog&) = delete;

  private:
    AtomicFile::DiskCalls saved_;
};

// The whole new content is flushed to disk before it is renamed over the old file (else a power
// cut could leave an empty or partial file under the target's name), and the folder after the
// rename; a flush that fails puts nothing in place.
TEST(AtomicFileTest, TheContentIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
    testkit::TempFolder dir;
    const std::string path = dir.withSlash() + "sticker.dat";
    std::string error;
    {
        DiskCallsLog disk;
        ASSERT_TRUE(AtomicFile::write(path, bytes("new list"), error)) << error;
        EXPECT_EQ(diskLog(),
                  (std::vector<std::string>{"flush new list", "rename new list", "flush folder"}));

        diskLog().clear();
        failWith = EIO;
        EXPECT_FALSE(AtomicFile::write(path, bytes("lost"), error));
        EXPECT_NE(error.find("cannot flush"), std::string::npos) << error;
        EXPECT_EQ(diskLog(), std::vector<std::string>{"flush lost"});
    }
    EXPECT_EQ(contentOf(path), "new list");
    EXPECT_EQ(namesIn(dir), std::set<std::string>{"sticker.dat"});
}

// Reads what this process writes to stderr while it lives.
class StderrCapture {
  public:
    StderrCapture() {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string text() {
        restore();
        return contentOf(file_);
    }

  private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    testkit::TempFolder dir_;
    std::string file_ = dir_.withSlash() + "stderr";
    int saved_ = -1;
};

// A full disk during play is said once on stderr, not at every save; the game goes on.
TEST(AtomicFileTest, TheFirstFailedWriteOfARunSaysSoOnceOnStderr) {
    testkit::TempFolder dir;
    const std::string path = dir.withSlash() + "preferences.json";
    std::string error;
    AtomicFile::resetFailureNotice();
    StderrCapture stderrText;
    ASSERT_TRUE(AtomicFile::write(path, bytes("old"), error));
    {
        testkit::FileSizeLimit full(1000);  // room for the line, none for the save
        for (int save = 0; save < 3; ++save) {
            EXPECT_FALSE(AtomicFile::write(path, std::vector<std::uint8_t>(5000, 'n'), error));
        }
    }
    ASSERT_TRUE(AtomicFile::write(path, bytes("later"), error));
    const std::string text = stderrText.text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_TRUE(text.starts_with("learning-game: cannot save")) << text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    AtomicFile::resetFailureNotice();
}

}  // namespace
}  // namespace engine
