#pragma once
// One frame as the window draws it: the renderer's commands in drawing order and the pixels of
// the same frame, with the measure of how well a word stands out from what is drawn behind it.
//
//   const testkit::DrawnFrame frame = testkit::DrawnFrame::draw(tw.world(), file, 1024, 768);
//   for (const engine::DrawCommand& c : frame.commands())
//       if (c.kind == engine::DrawKind::Text) EXPECT_GE(frame.contrast(boxOf(c.quad)), 4.5);
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/DrawTarget.h"
#include "platform/web/RgbaImage.h"

namespace engine {
class World;
}  // namespace engine

namespace testkit {

// A box of screen pixels, both corners included (origin at the top left, y down).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    int area() const { return x1 < x0 || y1 < y0 ? 0 : (x1 - x0 + 1) * (y1 - y0 + 1); }
};

// The pixels a quad covers, before clipping to the frame.
PixelBox boxOf(const engine::ScreenQuad& quad);
// The pixels a world box covers on the main camera's view.
PixelBox boxOf(const engine::Bounds& world);

class DrawnFrame {
  public:
    // Draws the world at width x height pixels (the Screen size while it draws) and writes the
    // picture to `pngFile`; a failure fails the calling test and leaves the frame empty.
    static DrawnFrame draw(engine::World& world, const std::string& pngFile, int width, int height);

    const std::vector<engine::DrawCommand>& commands() const { return commands_; }
    const engine::RgbaImage& image() const { return image_; }
    // The box cut to the frame.
    PixelBox clip(PixelBox box) const;

    // The contrast ratio (1 to 21) within the box: its background is the most common
    // brightness there, its strokes the brightness farthest from it. 0 for a box of fewer than
    // 20 pixels on the frame.
    double contrast(PixelBox box) const;

    // The contrast of a line of text against what lies right behind each part of it: its box is
    // cut into cells a third of its height across, and in every cell that shows the text's own
    // colour, that colour is measured against the most common brightness of the pixels 2 to 4
    // away from its strokes. Pixels within `hidden` (the boxes of pictures drawn over the text)
    // are not looked at. The lowest of those cells; 21 when every part is hidden; `contrast` of
    // the box for see-through text, or text of which no pixel shows its colour.
    double textContrast(const engine::DrawCommand& text,
                        const std::vector<PixelBox>& hidden = {}) const;

    // Every line of text drawn on the frame (at least half of it on the frame) that stands at
    // less than `least` against what is behind any part of it, as the text and its ratio. What
    // lies under a picture drawn after the text (the shade behind an open panel, a bubble
    // floating past) is that picture's, not the text's.
    std::vector<std::string> unreadableWords(double least) const;

  private:
    const std::uint8_t* pixel(int x, int y) const;

    std::vector<engine::DrawCommand> commands_;
    engine::RgbaImage image_;
};

}  // namespace testkit
