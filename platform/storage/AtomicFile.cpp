#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdlib.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

namespace engine {
namespace {

std::string describeErrno(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. Best effort: some file systems refuse fsync on a directory.
void syncFolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    AtomicFile::diskCalls().flush(fd);
    ::close(fd);
}

bool& failureNoticeGiven() {
    static bool given = false;
    return given;
}

// One line on stderr for the first failed write of the run; the developer log has every one.
void noticeFailure(const std::string& error) {
    if (std::exchange(failureNoticeGiven(), true)) return;
    std::fprintf(stderr,
                 "learning-game: cannot save (%s); the game goes on, and its files keep what was "
                 "saved before\n",
                 error.c_str());
}

// The process's file mode creation mask, read without changing it (umask() would set it, and
// another thread creating a file meanwhile would get the wrong mode).
mode_t creationMask() {
    static const mode_t mask = [] {
        std::FILE* status = std::fopen("/proc/self/status", "re");
        unsigned value = 022;
        if (status) {
            char line[128];
            while (std::fgets(line, sizeof line, status)) {
                if (std::sscanf(line, "Umask: %o", &value) == 1) break;
            }
            std::fclose(status);
        }
        return static_cast<mode_t>(value & 0777);
    }();
    return mask;
}

}  // namespace

AtomicFile::DiskCalls& AtomicFile::diskCalls() {
    static DiskCalls calls{::fsync, std::rename};
    return calls;
}

void AtomicFile::holdFailureNotice() {
    failureNoticeGiven() = true;
}

void AtomicFile::resetFailureNotice() {
    failureNoticeGiven() = false;
}

AtomicFile::Replacement::Replacement(std::string target) : target_(std::move(target)) {
    std::string name =
        target_ + std::string(kTemporaryInfix) + std::string(kTemporaryUniqueChars, 'X');
    // mkostemp creates the file exclusively (O_EXCL, so never through a symlink) with mode 0600.
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
        fail("cannot create a temporary file for", target_);
        return;
    }
    temporary_ = std::move(name);
}

AtomicFile::Replacement::~Replacement() {
    discard();
}

void AtomicFile::Replacement::fail(const char* what, const std::string& path) {
    if (error_.empty()) error_ = describeErrno(what, path);
}

void AtomicFile::Replacement::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool AtomicFile::Replacement::append(std::span<const std::uint8_t> bytes) {
    if (!ok()) return false;
    if (!writeAll(fd_, bytes)) {
        fail("cannot write", temporary_);
        discard();
    }
    return ok();
}

bool AtomicFile::Replacement::commit() {
    if (!ok()) return false;
    if (::fchmod(fd_, 0644 & ~creationMask()) != 0) {
        fail("cannot set the mode of", temporary_);
    } else if (diskCalls().flush(fd_) != 0) {
        fail("cannot flush", temporary_);
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) fail("cannot close", temporary_);
    // rename() replaces a symlink at the target itself; it never writes through it.
    if (ok() && diskCalls().rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail("cannot replace", target_);
    }
    if (!ok()) {
        discard();
        return false;
    }
    temporary_.clear();
    syncFolderOf(target_);
    return true;
}

bool AtomicFile::write(const std::string& path, std::span<const std::uint8_t> bytes,
                       std::string& error) {
    Replacement replacement(path);
    if (replacement.append(bytes) && replacement.commit()) return true;
    error = replacement.error();
    noticeFailure(error);
    return false;
}

std::string AtomicFile::keepAside(const std::string& path, std::string& error) {
    constexpr int kMaxKept = 9;
    std::error_code ec;
    std::string aside;
    for (int n = 1; n <= kMaxKept; ++n) {
        aside = path + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    return aside;
}

AtomicFile::ReadStatus AtomicFile::read(const std::string& path, std::size_t maxBytes,
                                        std::vector<std::uint8_t>& out, std::string& error) {
    // Non-blocking, so that a FIFO put at the path cannot stall the game in open(); reads of a
    // regular file are not affected.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = describeErrno("cannot open", path);
        return ReadStatus::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file: " + path;
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    // Read in chunks until the end, so a file that grows while it is read is still refused.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[16384];
    std::size_t done = 0;
    while (done <= maxBytes) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = describeErrno("cannot read", path);
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done > maxBytes) {
        error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
        return ReadStatus::TooLarge;
    }
    out = std::move(bytes);
    return ReadStatus::Ok;
}

}  // namespace engine
