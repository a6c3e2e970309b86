#pragma once
// Measures lines of text for the labels' layout, in ems: the sizes a font whose em (nominal
// size) is 1 would give. Labels multiply by their own em, so a layout is exactly proportional
// to its font size.
//
// The installed measurer is the game font through SDL_ttf (the same in the windowed and the
// headless backend, so a layout checked headless is the one on screen). Unit tests may install
// another one, such as the fixed-width FixedTextMeasurer.
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;

    // The advance width of one line (no line breaks), in ems.
    virtual float lineWidth(std::string_view utf8) = 0;
    // The height of one line and the distance from one line to the next, in ems.
    virtual float lineHeight() = 0;

    // The measurer labels use now.
    static TextMeasurer& current();
    // Installs a measurer; null returns to the game font. Labels measure again on their next
    // read.
    static void install(std::shared_ptr<TextMeasurer> measurer);
    // Counts installs, so labels notice a change of measurer.
    static std::uint64_t generation();
};

// Installs a measurer for the lifetime of the scope (tests), then restores the previous one.
class ScopedTextMeasurer {
  public:
    explicit ScopedTextMeasurer(std::shared_ptr<TextMeasurer> measurer);
    ~ScopedTextMeasurer();
    ScopedTextMeasurer(const ScopedTextMeasurer&) = delete;
    ScopedTextMeasurer& operator=(const ScopedTextMeasurer&) = delete;

  private:
    std::shared_ptr<TextMeasurer> previous_;
};

}  // namespace engine
