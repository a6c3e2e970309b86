#pragma once
// The answer-button and text templates of the clock, money and place-value games: a button is a
// box collider over a pale plate with a dark label on it, drawn in front of the question's
// pictures and the mascot; a text is one dark label. Each family registers its own templates
// from its content file.
#include "platform/core/Math.h"

namespace games::clock_money {

struct ButtonShape {
    const char* picture;
    int pixelsWide;
    int pixelsHigh;
    // The drawn size in world units; the picture is scaled to it.
    engine::Vec2 size;
    float fontSize;
};

// Registers (again: the same builders) a button template and a text template of that name.
void registerButtonTemplate(const char* name, const ButtonShape& shape);
void registerTextTemplate(const char* name);

}  // namespace games::clock_money
