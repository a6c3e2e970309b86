#pragma once
// Measures with the game font through SDL_ttf, at a fixed size of kMeasurePixels per em and
// without hinting, so a width in ems is the same at every font size and in both backends.
// Without the font file it falls back to half an em per character (logged once by TtfFonts).
#include "platform/render/TextMeasurer.h"

namespace engine {

class TtfTextMeasurer : public TextMeasurer {
  public:
    static constexpr int kMeasurePixels = 100;

    float lineWidth(std::string_view utf8) override;
    float lineHeight() override;
};

}  // namespace engine
