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
};

}  // namespace engine
