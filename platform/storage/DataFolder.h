#pragma once
// The app data folder: where preferences, save files and download caches live.
//
// The folder is the one given with `--data-dir` (the app calls set()), or else the XDG data
// home ($XDG_DATA_HOME, or ~/.local/share when that is unset or not absolute) followed by the
// application identifier (configuration value "app.identifier"). It is created when first asked
// for. Its path always ends with a separator, so that path() + file name lands inside it.
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
  public:
    // Uses `folder` from now on; an empty string returns to the default folder.
    static void set(std::string_view folder);

    // The folder path with a trailing '/'. Creates the folder (and its parents) when missing; a
    // folder that cannot be created is logged, and the path is returned all the same.
    static std::string path();

    // The default folder, with a trailing '/', without creating it.
    static std::string defaultPath();

    // Whether `folder` can keep files: it is made (with its parents) when missing, and a file
    // can be made in it (a short-lived probe whose name is a save temporary's, removed at once).
    // False, with `error` saying why, to follow the folder's name ("cannot be created (...)",
    // "cannot be written (...)", "is a link to ..., which is no folder").
    static bool canKeepFiles(const std::string& folder, std::string& error);

    // One game per data folder: an advisory lock (flock) on the file kLockFile in `folder`,
    // held until the process ends. The file is opened for reading only, so a read-only lock file
    // locks as well as any, without following a link (a link at its name is removed, what it
    // points at left alone, and the lock file takes its place), and is not passed on to programs
    // the game starts. InUse: another process holds the lock; Failed: the file cannot be made,
    // opened or locked, or something other than a regular file (a folder, a pipe) stands at its
    // name and is left as it is (`error` names it and says why). Called once per process.
    enum class LockResult { Locked, InUse, Failed };
    static constexpr const char* kLockFile = "game.lock";
    static LockResult lock(const std::string& folder, std::string& error);

    // Removes what interrupted saves left in `folder`: every regular file or symbolic link
    // whose name only a save of the game makes (any name + AtomicFile::kTemporaryInfix + six
    // letters or digits; or one of the game's own file names + ".tmp", or + ".tmp-" and six
    // letters or digits, as older builds wrote them), never following a link and never
    // descending into a folder. Other files ("essay.tmp", "holiday.jpg.tmp-abc123") stay. Call it
    // while holding the lock, before anything reads the folder. Returns how many were removed; each
    // is logged.
    static int clearTemporaries(const std::string& folder);
};

}  // namespace engine
