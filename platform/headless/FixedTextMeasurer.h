#pragma once
// A measurer for unit tests: every character (UTF-8 code point) is `advance` ems wide and a
// line is `lineHeight` ems tall, so expected layouts can be worked out by hand.
//
//   engine::ScopedTextMeasurer fixed(std::make_shared<engine::FixedTextMeasurer>(0.5f, 1.0f));
#include "platform/render/TextMeasurer.h"

namespace engine {

class FixedTextMeasurer : public TextMeasurer {
  public:
    explicit FixedTextMeasurer(float advance = 0.5f, float lineHeight = 1.0f)
        : advance_(advance), lineHeight_(lineHeight) {}

    float lineWidth(std::string_view utf8) override {
        float n = 0;
        for (unsigned char c : utf8) {
            if ((c & 0xC0) != 0x80) n += 1;
        }
        return n * advance_;
    }
    float lineHeight() override { return lineHeight_; }

  private:
    float advance_;
    float lineHeight_;
};

}  // namespace engine
