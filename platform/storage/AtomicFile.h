#pragma once
// Whole-file reads and crash-safe whole-file writes for the files of the app data folder.
//
// A write goes to a temporary file of its own beside the target, named target file name +
// kTemporaryInfix + six random letters or digits and created exclusively (never opened through a
// symlink, never shared with another writer), is flushed to disk, and is then renamed over the
// target. A target that is a symlink is replaced by the new file; the file it pointed to is left
// alone. A crash, a full disk or any other failure part-way through leaves the previous content
// of the target as it was; a failure removes the temporary file, and one left by a crash is
// cleared at the next start (DataFolder::clearTemporaries).
//
// The first write of a run that fails says so in one line on stderr (the game goes on; later
// failures go to the developer log only), so that a full disk is never taken for saved play.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AtomicFile {
  public:
    enum class ReadStatus { Ok, Missing, TooLarge, Failed };

    // Replaces the content of `path` with `bytes`. Returns false and sets `error` when the new
    // content could not be put in place; the old content is then untouched.
    static bool write(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::string& error);

    // Reads the whole of `path` into `out`. A file larger than `maxBytes` is refused unread
    // (TooLarge). `out` is changed only on Ok; `error` is set for TooLarge and Failed.
    static ReadStatus read(const std::string& path, std::size_t maxBytes,
                           std::vector<std::uint8_t>& out, std::string& error);

    // Moves a file that cannot be read out of the way under a name of its own (path +
    // ".damaged", then ".damaged-2" ... ".damaged-9"; with every name taken the newest damage
    // replaces the last), so that the next write cannot destroy what may still be rescued from
    // it. Returns the name it was kept as, or an empty string with `error` set.
    static std::string keepAside(const std::string& path, std::string& error);

    // Put between the target's name and the six characters that make a temporary name unique:
    // a mark of the game's own, so that the start-up clearing never takes a file of the user's
    // ("essay.tmp", "holiday.jpg.tmp-abc123") for one of them.
    static constexpr std::string_view kTemporaryInfix = ".learning-game-save-";
    static constexpr std::size_t kTemporaryUniqueChars = 6;

    // The calls by which a replacement makes its content durable (flush: the temporary file
    // before its rename, and the folder after it) and puts it in place. They are the system's
    // fsync and rename; a test may put others in place to see their order or make one fail.
    struct DiskCalls {
        int (*flush)(int fd);
        int (*rename)(const char* from, const char* to);
    };
    static DiskCalls& diskCalls();

    // Failed writes say nothing more on stderr: the caller has said already that nothing will
    // be kept (a data folder that cannot keep files).
    static void holdFailureNotice();
    // Lets the next failed write say so on stderr again (tests).
    static void resetFailureNotice();

    // One replacement of a target in progress: the temporary file is created at construction and
    // removed at destruction unless commit() put it in place. Each replacement has a temporary of
    // its own, so two writers of one target never write into one file; the last to commit wins.
    class Replacement {
      public:
        explicit Replacement(std::string target);
        ~Replacement();
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

        // False once anything failed; error() then says what.
        bool ok() const { return error_.empty(); }
        const std::string& error() const { return error_; }
        // The temporary file's path; empty when it could not be created.
        const std::string& temporaryPath() const { return temporary_; }

        bool append(std::span<const std::uint8_t> bytes);
        // Flushes the temporary file, gives it the usual file mode and renames it over the
        // target. True only when the new content is in place.
        bool commit();

      private:
        void fail(const char* what, const std::string& path);
        void discard();

        std::string target_;
        std::string temporary_;
        std::string error_;
        int fd_ = -1;
    };
};

}  // namespace engine
