#pragma once
// The preference store: small int, float and string values by key, kept across runs.
//
// Values live in one file, "preferences.json", in the folder given to open(); every change is
// written through at once (temporary file, flush, rename), so a crash or a failed write keeps
// the values stored before it. A damaged entry (a value of the wrong form, or a key or value
// with bytes that are not UTF-8 text) is logged and skipped, the others are kept. A file that
// cannot be read as preferences at all is logged, read as empty, and renamed to
// "preferences.json.damaged" (or ".damaged-2" ... ".damaged-9") before anything is written;
// when it cannot be renamed, the store keeps its values in memory only. Before open() is called
// the store holds values in memory only.
//
// A key holds one value of one type; setting it with another type replaces the value. A read
// with the wrong type, like a read of an absent key, returns the fallback.
#include <string>
#include <string_view>

namespace engine {

class Preferences {
  public:
    // Binds the store to `folderPath` (with or without a trailing separator) and loads the values
    // stored there, dropping the values held before. The folder is created when missing.
    static void open(const std::string& folderPath);
    // Unbinds the store and drops its values; later values are held in memory only (tests).
    static void close();

    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0.0f);
    static std::string getString(std::string_view key, std::string_view fallback = "");

    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);

    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    // The file the store writes to; empty while it is not bound to a folder.
    static std::string filePath();

    static constexpr std::string_view kFileName = "preferences.json";
};

}  // namespace engine
