#pragma once
// Widths of text in the game font, as the labels measure it on screen.
#include <string_view>

#include "platform/render/TextMeasurer.h"

namespace languagetest {

// The width of one line of text at a font size whose em is `fontSize` units.
inline float fontWidth(std::string_view text, float fontSize) {
    return engine::TextMeasurer::current().lineWidth(text) * fontSize;
}

// False when the game font could not be read and the measurer fell back on a fixed advance.
inline bool realFontLoaded() {
    auto& m = engine::TextMeasurer::current();
    return m.lineWidth("W") != m.lineWidth("i");
}

}  // namespace languagetest
