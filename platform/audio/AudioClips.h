#pragma once
// Resource lookup of audio clips by path: "audio/questions/" + name, "audio/numbers/" + n, ...
// The file is ROOT/PATH.wav, where ROOT is the assets folder the app gives with setRoot().
//
// A clip is loaded once and shared. A path without a usable clip is absent (nullptr), with one
// log line per path: no file, a damaged file, or a path that would leave the assets folder (a
// leading '/' or a ".." part) - paths are built from game data, so they are checked, not trusted.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioClips {
  public:
    // The assets folder. Changing it drops every cached clip and every remembered miss. Until it
    // is set, clips are looked for under "assets/" in the working directory.
    static void setRoot(std::string folder);
    // Always ends with '/'.
    static std::string root();

    static std::shared_ptr<AudioClip> load(std::string_view path);

    // True for a path that stays inside the assets folder.
    static bool isSafePath(std::string_view path);

    static void clearCache();
};

}  // namespace engine
