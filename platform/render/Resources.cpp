/*
 * Finds the assets folder and keeps a process-wide cache of the pictures loaded from it.
 * loadSprite answers from the cache or from the set of names that failed before, and only then
 * goes to the disk. A name that failed stays failed until clearCache, which setAssetsFolder also
 * calls. Pixels have a life of their own: readPending can read and release them while the sprites
 * stay cached.
 */
#include "platform/render/Resources.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/render/sdl/PictureFile.h"

namespace engine {
namespace {

struct Store {
    std::string explicitFolder;
    // The transparent comparison lets a string_view be looked up without first building a string.
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::set<std::string, std::less<>> missing;
};

Store& store() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static Store s;
    return s;
}

std::string executableFolder() {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) return "./";
    // readlink writes no terminating null, so the text is taken by its returned length.
    std::filesystem::path exe(std::string(buffer, static_cast<std::size_t>(n)));
    return exe.parent_path().string();
}

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string Resources::assetsFolder() {
    if (!store().explicitFolder.empty()) return withSlash(store().explicitFolder);
    std::string configured = Config::get("assets.dir", "");
    if (!configured.empty()) return withSlash(configured);
    const std::string beside = executableFolder() + "/assets";
    if (std::filesystem::is_directory(beside)) return withSlash(beside);
    const std::string installed = executableFolder() + "/../share/learning-game/assets";
    if (std::filesystem::is_directory(installed)) return withSlash(installed);
    // With neither folder present the path beside the executable is still returned, so callers get
    // a path whose files may not exist.
    return withSlash(beside);
}

void Resources::setAssetsFolder(std::string folder) {
    store().explicitFolder = std::move(folder);
    // Cached pictures and remembered failures both belong to the old folder. Sprites held
    // elsewhere stay alive.
    clearCache();
}

std::string Resources::path(std::string_view relative) {
    return assetsFolder() + std::string(relative);
}

std::shared_ptr<Sprite> Resources::loadSprite(std::string_view name) {
    Store& s = store();
    if (auto it = s.sprites.find(name); it != s.sprites.end()) return it->second;
    if (s.missing.count(name)) return nullptr;

    // The build's PNG first, read when first drawn: only its header now. An SVG (when no PNG
    // stands beside it) is drawn here at once.
    const std::string base = path("pictures/") + std::string(name);
    std::string error;
    std::error_code ec;
    // The choice rests on the PNG's existence alone: if its header cannot be read, the SVG is not
    // tried instead.
    if (const std::string png = base + ".png"; std::filesystem::exists(png, ec)) {
        int width = 0;
        int height = 0;
        if (PictureFile::readPngSize(png, width, height, error)) {
            // The flag is shared through a pointer so that copies of the callback count as one,
            // and a picture read again and again is logged as damaged only once.
            auto reported = std::make_shared<bool>(false);
            auto reload = [png, nameText = std::string(name), reported]() {
                std::string why;
                auto image = PictureFile::read(png, why);
                if (!image && !*reported) {
                    *reported = true;
                    Log::write("picture damaged: " + nameText + " (" + why + ")");
                }
                return image;
            };
            if (auto sprite = Sprite::deferred(std::string(name), width, height, reload)) {
                s.sprites.emplace(std::string(name), sprite);
                return sprite;
            }
        }
    } else if (const std::string svg = base + ".svg"; std::filesystem::exists(svg, ec)) {
        if (auto image = PictureFile::read(svg, error)) {
            auto sprite = Sprite::fromImage(std::string(name), std::move(*image));
            if (sprite) {
                // Lets the sprite draw its pixels again from the SVG after they have been
                // released.
                sprite->setReload([svg]() {
                    std::string ignored;
                    return PictureFile::read(svg, ignored);
                });
                s.sprites.emplace(std::string(name), sprite);
                return sprite;
            }
            error = "empty picture";
        }
    }
    // Later calls for this name return null early, without touching the disk or writing another
    // log line.
    s.missing.emplace(name);
    Log::write((error.empty() ? "picture missing: " : "picture damaged: ") + std::string(name) +
               (error.empty() ? std::string() : " (" + error + ")"));
    return nullptr;
}

void Resources::clearCache() {
    store().sprites.clear();
    store().missing.clear();
}

std::size_t Resources::releaseUnused() {
    std::size_t released = 0;
    auto& sprites = store().sprites;
    for (auto it = sprites.begin(); it != sprites.end();) {
        // A count of one means the cache holds the only reference. Remembered failures are not
        // touched here.
        if (it->second.use_count() == 1) {
            it = sprites.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

void Resources::readPending(const std::function<bool(const Sprite&)>& keep) {
    for (auto& [name, sprite] : store().sprites) {
        // Called for the reading it causes; the result is not needed. Without a keep function each
        // picture is then asked to release its pixels, including those read earlier.
        if (!sprite->wasRead()) sprite->image();
        if (!keep || !keep(*sprite)) sprite->releasePixels();
    }
}

std::size_t Resources::cachedCount() {
    return store().sprites.size();
}

std::string Resources::fontPath() {
    return path("fonts/game.ttf");
}

std::shared_ptr<Sprite> pictureOr(std::string_view name, int width, int height, Color color) {
    if (auto sprite = Resources::loadSprite(name)) return sprite;
    // The rectangle is not entered in the cache, so cachedCount does not include it.
    return Sprite::solid(std::string(name), width, height, color);
}

}  // namespace engine
