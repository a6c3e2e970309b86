#include "platform/storage/DataFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace engine {
namespace {

std::string& chosenFolder() {
    static std::string folder;
    return folder;
}

std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        return pw->pw_dir;
    }
    return ".";
}

bool isUniqueChars(std::string_view chars) {
    if (chars.size() != AtomicFile::kTemporaryUniqueChars) return false;
    for (char c : chars) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The files the game keeps in the folder under fixed names. A temporary of one of them in the
// forms earlier versions of the game wrote (name + ".tmp", name + ".tmp-" and six letters or
// digits) is the game's own too; the same forms of any other name may be the user's.
constexpr std::string_view kOwnFiles[] = {"preferences.json", "sticker.dat", "playerInfo.dat",
                                          "JsonFile.json", "crosspromo.json"};

bool isOldTemporaryName(std::string_view name) {
    for (std::string_view own : kOwnFiles) {
        if (!name.starts_with(own)) continue;
        const std::string_view rest = name.substr(own.size());
        if (rest == ".tmp") return true;
        if (rest.starts_with(".tmp-") && isUniqueChars(rest.substr(5))) return true;
    }
    return false;
}

// A name that only a save of the game makes: any name + the game's mark + six letters or
// digits, or an old temporary of one of the game's own files.
bool isTemporaryName(std::string_view name) {
    constexpr std::string_view kMark = AtomicFile::kTemporaryInfix;
    constexpr std::size_t kUnique = AtomicFile::kTemporaryUniqueChars;
    if (name.size() >= kMark.size() + kUnique &&
        name.substr(name.size() - kUnique - kMark.size(), kMark.size()) == kMark &&
        isUniqueChars(name.substr(name.size() - kUnique))) {
        return true;
    }
    return isOldTemporaryName(name);
}

// A symbolic link at the lock file's name would leave the folder unlocked: the link is removed
// (never what it points at) so that the lock file can take its place. Only a link is removed,
// and the look and the removal happen under a lock on the folder itself, so that two games
// starting at once never remove a lock file the other has just made. True when the name is free
// or holds something new.
bool removeLink(const std::string& folder, const std::string& file) {
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return false;
    bool removed = false;
    if (::flock(dirFd, LOCK_EX) == 0) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0) {
            removed = errno == ENOENT;
        } else if (S_ISLNK(st.st_mode)) {
            removed = ::unlink(file.c_str()) == 0;
            if (removed) Log::write("data folder: removed the link at " + file);
        } else {
            removed = true;  // another game has put the lock file in place meanwhile
        }
    }
    ::close(dirFd);  // lets go of the folder's lock too
    return removed;
}

}  // namespace

void DataFolder::set(std::string_view folder) {
    chosenFolder() = std::string(folder);
}

std::string DataFolder::defaultPath() {
    std::string base;
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else {
        base = homeFolder() + "/.local/share";
    }
    return withSeparator(withSeparator(base) +
                         Config::get("app.identifier", "org.example.learninggame"));
}

std::string DataFolder::path() {
    std::string folder = chosenFolder().empty() ? defaultPath() : withSeparator(chosenFolder());
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::write("data folder " + folder + " cannot be created: " + ec.message());
    return folder;
}

bool DataFolder::canKeepFiles(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec && !std::filesystem::is_directory(folder, ec)) {
        ec = std::make_error_code(std::errc::not_a_directory);
    }
    if (ec) {
        // A link to nowhere is not made into a folder: the link is what was asked for.
        std::string named = folder;
        while (named.size() > 1 && named.back() == '/') named.pop_back();
        std::error_code linkEc;
        if (std::filesystem::is_symlink(named, linkEc)) {
            error = "is a link to " + std::filesystem::read_symlink(named, linkEc).string() +
                    ", which is no folder";
        } else {
            error = "cannot be created (" + ec.message() + ")";
        }
        return false;
    }
    // Permissions alone do not tell (a read-only mount, or /proc, refuses the super-user too):
    // a file is made. Its name is a save temporary's, so a crash right here leaves nothing that
    // the next start does not clear.
    std::string probe = withSeparator(folder) + ".write-check" +
                        std::string(AtomicFile::kTemporaryInfix) +
                        std::string(AtomicFile::kTemporaryUniqueChars, 'X');
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot be written (") + std::strerror(errno) + ")";
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

DataFolder::LockResult DataFolder::lock(const std::string& folder, std::string& error) {
    const std::string file = withSeparator(folder) + kLockFile;
    // A lock needs no write access: read-only, so that a lock file without write permission
    // (or on a read-only mount) locks all the same. Non-blocking, so that a pipe at the name
    // cannot hold the start up.
    const auto openLockFile = [&file] {
        return ::open(file.c_str(),
                      O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    };
    // Whatever else stands at the name is left alone and named: it would hold no lock, and the
    // folder would be shared.
    const auto notAFile = [&error, &file] {
        error = file + " is not a regular file (a folder, say): it cannot hold the lock";
        return LockResult::Failed;
    };
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        return notAFile();
    }
    // Kept open (and locked) until the process ends; the descriptor is never closed.
    int fd = openLockFile();
    if (fd < 0 && errno == ELOOP && removeLink(folder, file)) fd = openLockFile();
    if (fd < 0) {
        if (errno == EISDIR) return notAFile();
        error = "cannot open " + file + ": " + std::strerror(errno);
        return LockResult::Failed;
    }
    // What was opened may have taken the name's place after the look above.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notAFile();
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) return LockResult::InUse;
        error = "cannot lock " + file + ": " + std::strerror(why);
        return LockResult::Failed;
    }
    return LockResult::Locked;
}

int DataFolder::clearTemporaries(const std::string& folder) {
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return 0;
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return 0;
    }
    // The names first: the folder is not changed while it is being read.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (isTemporaryName(entry->d_name)) names.emplace_back(entry->d_name);
    }
    int removed = 0;
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
        // unlinkat removes a link itself, never what it points at.
        if (::unlinkat(dirFd, name.c_str(), 0) == 0) {
            ++removed;
            Log::write("data folder: removed " + name + ", left by a save cut short");
        } else {
            Log::write("data folder: cannot remove " + name + ": " + std::strerror(errno));
        }
    }
    ::closedir(dir);  // closes dirFd too
    return removed;
}

}  // namespace engine
