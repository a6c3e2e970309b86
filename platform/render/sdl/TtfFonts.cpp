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

// Fonts of sizes no label used for a while are closed when more than this many are open.
constexpr std::size_t kMaxOpenFonts = 12;

struct Fonts {
    std::string path;
    std::map<std::pair<int, bool>, TTF_Font*> open;
    std::map<std::pair<int, bool>, std::uint64_t> lastUse;
    std::uint64_t uses = 0;
    std::set<std::string> reported;
};

Fonts& fonts() {
    static Fonts f;
    return f;
}

void closeFonts(Fonts& f) {
    for (auto& [key, font] : f.open) TTF_CloseFont(font);
    f.open.clear();
    f.lastUse.clear();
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
    const auto key = std::make_pair(pixelSize, forMeasuring);
    ++f.uses;
    if (auto it = f.open.find(key); it != f.open.end()) {
        f.lastUse[key] = f.uses;
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        if (f.reported.insert(path).second) {
            Log::write("text: font missing: " + path + " (" + TTF_GetError() + ")");
        }
        return nullptr;
    }
    TTF_SetFontHinting(font, forMeasuring ? TTF_HINTING_NONE : TTF_HINTING_LIGHT);
    if (f.open.size() >= kMaxOpenFonts) {
        auto oldest = std::min_element(f.lastUse.begin(), f.lastUse.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
        TTF_CloseFont(f.open.at(oldest->first));
        f.open.erase(oldest->first);
        f.lastUse.erase(oldest);
    }
    f.open.emplace(key, font);
    f.lastUse[key] = f.uses;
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
