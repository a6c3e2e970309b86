/*
 * Keeps the one measurer shared by the labels, with a counter that rises at each install so that
 * cached layouts can tell they are out of date.
 */
#include "platform/render/TextMeasurer.h"

#include "platform/render/sdl/TtfTextMeasurer.h"

namespace engine {
namespace {

struct Installed {
    std::shared_ptr<TextMeasurer> measurer;
    std::uint64_t generation = 1;
};

Installed& installed() {
    static Installed i;
    return i;
}

}  // namespace

TextMeasurer& TextMeasurer::current() {
    Installed& i = installed();
    // Made on first use, and again after a null install, which has already raised the generation.
    if (!i.measurer) i.measurer = std::make_shared<TtfTextMeasurer>();
    return *i.measurer;
}

void TextMeasurer::install(std::shared_ptr<TextMeasurer> measurer) {
    installed().measurer = std::move(measurer);
    ++installed().generation;
}

std::uint64_t TextMeasurer::generation() {
    return installed().generation;
}

// Keeps the old measurer before installing the new one. It may be null, which restores the
// default, and nested scopes must end in reverse order.
ScopedTextMeasurer::ScopedTextMeasurer(std::shared_ptr<TextMeasurer> measurer)
    : previous_(installed().measurer) {
    TextMeasurer::install(std::move(measurer));
}

ScopedTextMeasurer::~ScopedTextMeasurer() {
    TextMeasurer::install(std::move(previous_));
}

}  // namespace engine
