#pragma once
// The game font (Resources::fontPath()) opened through SDL_ttf at the pixel sizes asked for.
// SDL_ttf needs no window: TTF_Init runs on first use in either backend.
#include <SDL_ttf.h>

#include <string>

namespace engine {

class TtfFonts {
  public:
    // The font with an em of `pixelSize` pixels (clamped to 1..1024), opened on first use and
    // kept. Null when the font file cannot be read; that is logged once per file.
    // `forMeasuring` fonts are unhinted, so their widths scale with the size. The font is valid
    // until the next call: one open font serves every size, set to the size asked for.
    static TTF_Font* get(int pixelSize, bool forMeasuring = false);
    // Opens the font file once to see that it is a font; false, with `error` naming the file and
    // what is wrong, when it is missing or unreadable.
    static bool check(std::string& error);
    // Closes every open font (at exit, or after the assets folder changed).
    static void closeAll();
    // Closes every font and stops SDL_ttf (at exit).
    static void shutdown();
};

}  // namespace engine
