#include "platform/render/sdl/TtfFonts.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/Resources.h"

namespace engine {
namespace {

// One open font for drawing and one for measuring, each set to the size asked for: every open
// font holds its own copy of the font's tables (a few hundred KiB), and a new size costs no more
// than the glyphs it draws, which a font of that size would draw anew as well.
struct Fonts {
    std::string path;
    std::map<bool, std::pair<TTF_Font*, int>> open;  // by forMeasuring: font and its size
    std::set<std::string> reported;
};

Fonts& fonts() {
    static Fonts f;
    return f;
}

void closeFonts(Fonts& f) {
    for (auto& [measuring, font] : f.open) TTF_CloseFont(font.first);
    f.open.clear();
}

}  // namespace

TTF_Font* TtfFonts::get(int pixelSize, bool forMeasuring) {
    Fonts& f = fonts();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (f.reported.insert("TTF_Init").second) {
            Log::write(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
        }
        return nullptr;
    }
    const std::string path = Resources::fontPath();
    if (path != f.path) {
        closeFonts(f);
        f.path = path;
    }
    pixelSize = std::clamp(pixelSize, 1, 1024);
    if (auto it = f.open.find(forMeasuring); it != f.open.end()) {
        auto& [font, size] = it->second;
        if (size != pixelSize) {
            if (TTF_SetFontSize(font, pixelSize) != 0) return nullptr;
            size = pixelSize;
        }
        return font;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        if (f.reported.insert(path).second) {
            Log::write("text: font missing: " + path + " (" + TTF_GetError() + ")");
        }
        return nullptr;
    }
    TTF_SetFontHinting(font, forMeasuring ? TTF_HINTING_NONE : TTF_HINTING_LIGHT);
    f.open.emplace(forMeasuring, std::make_pair(font, pixelSize));
    return font;
}

bool TtfFonts::check(std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
        return false;
    }
    const std::string path = Resources::fontPath();
    TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
    if (!font) {
        error = "cannot read the font " + path + " (" + TTF_GetError() + ")";
        return false;
    }
    TTF_CloseFont(font);
    return true;
}

void TtfFonts::closeAll() {
    closeFonts(fonts());
}

void TtfFonts::shutdown() {
    closeAll();
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace engine
