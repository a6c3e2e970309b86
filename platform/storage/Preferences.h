#pragma once
// The preference store: small int, float and string values by key, kept across runs.
//
// Values live in one file, "preferences.json", in the folder given to open(); every change is
// written through at once (temporary file, flush, rename), so a crash or a failed write keeps
// the values stored before it. A change of several keys that belong together is one Batch: one
// write, so the file holds all of it or none of it. A failed write keeps the new values for the
// rest of the run (the game goes on with them) and reports false. A damaged entry (a value of the
// wrong form, or a key or value with bytes that are not UTF-8 text) is logged and skipped, the
// others are kept. A file that cannot be read as preferences at all is logged, read as empty, and
// renamed to "preferences.json.damaged" (or ".damaged-2" ... ".damaged-9") before anything is
// written; when it cannot be renamed, the store keeps its values in memory only. Before open() is
// called the store holds values in memory only.
//
// A key holds one value of one type; setting it with another type replaces the value. A read
// with the wrong type, like a read of an absent key, returns the fallback.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Preferences {
  public:
    using Value = std::variant<int, float, std::string>;

    // Changes of several keys, written as one: nothing is stored until commit().
    class Batch {
      public:
        Batch& setInt(std::string_view key, int value);
        Batch& setFloat(std::string_view key, float value);
        Batch& setString(std::string_view key, std::string_view value);
        Batch& deleteKey(std::string_view key);
        bool empty() const { return changes_.empty(); }

        // Applies the changes in the order given and writes the file once. True when the file
        // now holds them (or the store is held in memory only, before open()); false when the
        // write failed and the file keeps what it held before.
        bool commit();

      private:
        std::vector<std::pair<std::string, std::optional<Value>>> changes_;
    };

    // Binds the store to `folderPath` (with or without a trailing separator) and loads the values
    // stored there, dropping the values held before. The folder is created when missing.
    static void open(const std::string& folderPath);
    // Unbinds the store and drops its values; later values are held in memory only (tests).
    static void close();

    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0.0f);
    static std::string getString(std::string_view key, std::string_view fallback = "");

    // Each change is one write; the result is that of Batch::commit().
    static bool setInt(std::string_view key, int value);
    static bool setFloat(std::string_view key, float value);
    static bool setString(std::string_view key, std::string_view value);

    static bool hasKey(std::string_view key);
    static bool deleteKey(std::string_view key);
    static bool deleteAll();

    // The file the store writes to; empty while it is not bound to a folder or may not write.
    static std::string filePath();

    static constexpr std::string_view kFileName = "preferences.json";
};

}  // namespace engine
