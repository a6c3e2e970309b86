#pragma once
// The content that comes with the application, read from the assets folder.
//
// The assets folder is decided here and nowhere else, in this order:
//   1. setAssetsFolder() (the app's `--assets DIR`);
//   2. the configuration value "assets.dir" (environment LG_ASSETS_DIR or a config file);
//   3. the folder "assets" next to the running executable (a build tree);
//   4. ../share/learning-game/assets from the executable's folder (an installed game).
// Inside it: pictures/NAME.png (the build draws them from the SVG sources; an SVG there is read
// too), fonts/game.ttf, audio/....wav.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

namespace engine {

class Resources {
  public:
    // The assets folder, always with a trailing '/'.
    static std::string assetsFolder();
    // An empty text returns to the default rule. Drops the cached pictures.
    static void setAssetsFolder(std::string folder);
    // The assets folder followed by `relative`.
    static std::string path(std::string_view relative);

    // The picture "NAME" from pictures/NAME.png or pictures/NAME.svg ("ui/button-play").
    // Loaded on first use and shared; a PNG's pixels are read when the picture is first drawn.
    // A missing picture is null, with one log line for each name ("picture missing: NAME"); a
    // damaged one is null, or logged when its pixels are read ("picture damaged: NAME (why)").
    static std::shared_ptr<Sprite> loadSprite(std::string_view name);
    static void clearCache();
    // Drops the pictures that nothing but this cache holds (after a scene change); returns how
    // many. A later loadSprite reads such a picture again.
    static std::size_t releaseUnused();
    static std::size_t cachedCount();
    // Reads now the pixels of every cached picture not yet read (the first scene's), so that a
    // damaged one is logged now. Pixels are kept only for the pictures `keep` names (those the
    // first frame draws); every other picture that can be read again lets go of its pixels, one
    // at a time, so that a scene with many pictures never holds them all at once.
    static void readPending(const std::function<bool(const Sprite&)>& keep = nullptr);

    // The game's font file.
    static std::string fontPath();
};

// The picture by name, or a plain rectangle of its size and colour when the picture is missing,
// so that a screen still shows where each thing stands.
std::shared_ptr<Sprite> pictureOr(std::string_view name, int width, int height, Color color);

}  // namespace engine
