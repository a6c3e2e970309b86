/*
 * Widths and heights come from SDL_ttf in pixels at 100 per em and are divided by that size, so
 * 250 pixels measure 2.5.
 */
#include "platform/render/sdl/TtfTextMeasurer.h"

#include <string>

#include "platform/render/sdl/TtfFonts.h"

namespace engine {
namespace {

constexpr float kFallbackAdvance = 0.5f;
constexpr float kFallbackLineHeight = 1.2f;

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" adds 1.
float codePoints(std::string_view utf8) {
    float n = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) n += 1;
    }
    return n;
}

}  // namespace

float TtfTextMeasurer::lineWidth(std::string_view utf8) {
    if (utf8.empty()) return 0;
    TTF_Font* font = TtfFonts::get(kMeasurePixels, true);
    if (!font) return codePoints(utf8) * kFallbackAdvance;
    // A string_view need not end in the zero byte TTF_SizeUTF8 reads up to; the copy does.
    const std::string line(utf8);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return codePoints(utf8) * kFallbackAdvance;
    return static_cast<float>(w) / static_cast<float>(kMeasurePixels);
}

float TtfTextMeasurer::lineHeight() {
    TTF_Font* font = TtfFonts::get(kMeasurePixels, true);
    if (!font) return kFallbackLineHeight;
    return static_cast<float>(TTF_FontHeight(font)) / static_cast<float>(kMeasurePixels);
}

}  // namespace engine
