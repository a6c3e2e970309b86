#pragma once
// A text widget of the UI overlay: a TextLabel whose font size is its em in reference pixels
// (a UiText of font size 36 under a UiCanvas is 36 reference pixels per em). Drawn with the
// UI, on top of the world.
#include "platform/render/TextLabel.h"

namespace engine {

class UiText : public TextLabel {
  public:
    UiText() { setFontSize(36.0f); }
    explicit UiText(std::string text, float fontSize = 36.0f)
        : TextLabel(std::move(text), fontSize) {}

    float unitsPerFontSize() const override { return 1.0f; }
};

}  // namespace engine
