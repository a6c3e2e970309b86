#pragma once
// What the scene renderer hands to a backend: one command per picture, line of text or plain
// rectangle, already in drawing order, already mapped to screen pixels (origin at the top left,
// y down). A backend draws them; the recording target of the tests keeps them.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

class Component;

// The four screen corners of what is drawn, in the order of the picture's own top left, top
// right, bottom right and bottom left (a turned or mirrored object gives a turned or mirrored
// quad).
struct ScreenQuad {
    Vec2 corner[4];
};

enum class DrawKind { Sprite, Text, Rect };

// A band of screen pixel rows, top above bottom (top < bottom).
struct PixelRows {
    float top = 0;
    float bottom = 0;
};

struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    ScreenQuad quad;
    Color color;                     // tint (sprites, text) or fill (rects), group alpha included
    std::shared_ptr<Sprite> sprite;  // Sprite
    std::string text;                // Text: one line
    float emPixels = 0;              // Text: the font's em in screen pixels
    // Where set, only these rows of the quad are drawn: a world object partly beyond the rows
    // the camera shows the world in (Camera.h).
    std::optional<PixelRows> clipRows;

    // Where it came from, for tests and diagnostics.
    const Component* source = nullptr;
    bool ui = false;
    int sortingOrder = 0;
};

class DrawTarget {
  public:
    virtual ~DrawTarget() = default;
    // A frame of width x height pixels, cleared to the background.
    virtual void begin(int width, int height, Color background) = 0;
    virtual void draw(const DrawCommand& command) = 0;
    virtual void end() = 0;
};

}  // namespace engine
