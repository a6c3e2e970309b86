/*
 * Measures how readable drawn text is, working on the pixels of a written picture. draw collects
 * the render commands and reads back the image of the same world at the same size, so that a
 * command's quad can be looked up in the pixels. unreadableWords then walks the commands in
 * drawing order, gathers the boxes of what is drawn later over each text and asks textContrast for
 * its ratio. Brightness is relative luminance from 0 to 1, and the ratios run from 1 to 21.
 */
#include "tests/testkit/DrawnFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/headless/Screenshot.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/web/ImageDecoder.h"

namespace testkit {
namespace {

// Turns an sRGB channel from 0 to 1 into linear light, since the luminance weights only hold for
// linear values: 0.5 becomes about 0.214.
double linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b) {
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21, and two equal
// values give 1.
double ratio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The most common of the brightnesses, in steps of 1/64.
double mostCommon(const std::vector<double>& lum) {
    // Brightnesses from 0 to 1 round to steps 0 to 64, hence 65 counters; a value outside that
    // range would index past them. The result is the step, not a measured value: 0.3 falls in step
    // 19 and returns 0.297. On a tie the darker step wins, and an empty list gives 0.
    std::vector<int> counts(65, 0);
    for (double l : lum) ++counts[static_cast<std::size_t>(std::lround(l * 64))];
    return static_cast<double>(std::max_element(counts.begin(), counts.end()) - counts.begin()) /
           64;
}

// Needs at least one point, as the first is read before the loop.
PixelBox around(const engine::Vec2* points, int count) {
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x);
        x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y);
        y1 = std::max(y1, points[i].y);
    }
    // The far edge is exclusive in points but inclusive in pixels, hence the minus 1: a span from
    // 2.0 to 5.0 covers pixels 2 to 4, and one from 2.3 to 5.2 covers 2 to 5.
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1)) - 1, static_cast<int>(std::ceil(y1)) - 1};
}

// The mask grown by `r` pixels every way (a square reach).
std::vector<char> dilate(const std::vector<char>& mask, int w, int h, int r) {
    // Grows along the rows first and then grows that result along the columns, which reaches the
    // same square as testing every neighbour with far fewer reads. With `r` 1, a single pixel
    // becomes three in its row and then a block of 3 x 3.
    std::vector<char> rows(mask.size()), out(mask.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool on = false;
            for (int d = std::max(0, x - r); d <= std::min(w - 1, x + r) && !on; ++d) {
                on = mask[static_cast<std::size_t>(y * w + d)];
            }
            rows[static_cast<std::size_t>(y * w + x)] = on;
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool on = false;
            for (int d = std::max(0, y - r); d <= std::min(h - 1, y + r) && !on; ++d) {
                on = rows[static_cast<std::size_t>(d * w + x)];
            }
            out[static_cast<std::size_t>(y * w + x)] = on;
        }
    }
    return out;
}

}  // namespace

PixelBox boxOf(const engine::ScreenQuad& quad) {
    return around(quad.corner, 4);
}

PixelBox boxOf(const engine::Bounds& world) {
    // The two opposite corners may come out in either order on the screen, because around takes
    // the smallest and largest of each coordinate.
    const engine::CameraView view = engine::Camera::mainView();
    const engine::Vec3 a = view.worldToScreenPoint(world.min);
    const engine::Vec3 b = view.worldToScreenPoint(world.max);
    const engine::Vec2 corners[] = {{a.x, a.y}, {b.x, b.y}};
    return around(corners, 2);
}

DrawnFrame DrawnFrame::draw(engine::World& world, const std::string& pngFile, int width,
                            int height) {
    DrawnFrame frame;
    const int oldWidth = engine::Screen::width();
    const int oldHeight = engine::Screen::height();
    // The Screen size is global state: it is changed only while the commands are collected, so
    // that their quads match the picture's pixels, and put back before anything can return early.
    // The picture gets its size as arguments.
    engine::Screen::setSize(width, height);
    frame.commands_ = engine::SceneRenderer::collect(world);
    engine::Screen::setSize(oldWidth, oldHeight);
    std::string error;
    if (!engine::Screenshot::write(world, pngFile, error, width, height)) {
        ADD_FAILURE() << pngFile << ": " << error;
        // Only the pixels are missing at this point; the commands are already collected.
        return frame;
    }
    std::ifstream in(pngFile, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    auto decoded = engine::ImageDecoder::decode(bytes);
    if (!decoded.ok()) {
        ADD_FAILURE() << pngFile << ": " << decoded.error;
        return frame;
    }
    frame.image_ = std::move(*decoded.image);
    return frame;
}

// Rows follow each other at four bytes a pixel: in a picture 1024 wide, (2, 1) starts at byte
// 4104. There is no range check, so callers clip their box first.
const std::uint8_t* DrawnFrame::pixel(int x, int y) const {
    return &image_.rgba[static_cast<std::size_t>(y * image_.width + x) * 4];
}

// A box wholly off the frame comes out with its end before its start, which area() counts as 0.
PixelBox DrawnFrame::clip(PixelBox box) const {
    return {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, image_.width - 1),
            std::min(box.y1, image_.height - 1)};
}

double DrawnFrame::contrast(PixelBox box) const {
    box = clip(box);
    if (box.area() < 20) return 0;
    std::vector<double> lum;
    lum.reserve(static_cast<std::size_t>(box.area()));
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            const std::uint8_t* p = pixel(x, y);
            lum.push_back(luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0));
        }
    }
    const double background = mostCommon(lum);
    // Starting from the background makes an evenly coloured box come out at about 1, with no
    // stroke found.
    double stroke = background;
    for (double l : lum) {
        if (std::fabs(l - background) > std::fabs(stroke - background)) stroke = l;
    }
    return ratio(stroke, background);
}

double DrawnFrame::textContrast(const engine::DrawCommand& text,
                                const std::vector<PixelBox>& hidden) const {
    const PixelBox box = clip(boxOf(text.quad));
    if (box.area() < 20) return 0;
    // See-through text mixes with what is behind it, so its own colour cannot be searched for in
    // the pixels.
    if (text.color.a < 0.99f) return contrast(box);
    // A pixel of the text's own colour, give or take the rounding of the drawing.
    constexpr int kNear = 20;
    const int ink[3] = {static_cast<int>(std::lround(text.color.r * 255)),
                        static_cast<int>(std::lround(text.color.g * 255)),
                        static_cast<int>(std::lround(text.color.b * 255))};
    const int w = box.x1 - box.x0 + 1, h = box.y1 - box.y0 + 1;
    // Both masks are indexed from the corner of the clipped box, while pixel() takes frame
    // coordinates; the corner is added whenever a pixel is read.
    std::vector<char> inked(static_cast<std::size_t>(w * h));
    std::vector<char> seen(static_cast<std::size_t>(w * h), 1);
    bool anySeen = false, anyHidden = false;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int px = box.x0 + x, py = box.y0 + y;
            const bool under = std::any_of(hidden.begin(), hidden.end(), [&](const PixelBox& b) {
                return px >= b.x0 && px <= b.x1 && py >= b.y0 && py <= b.y1;
            });
            if (under) {
                // A covered pixel counts neither as ink nor as background, because its colour
                // belongs to the picture on top.
                seen[static_cast<std::size_t>(y * w + x)] = 0;
                anyHidden = true;
                continue;
            }
            anySeen = true;
            const std::uint8_t* p = pixel(px, py);
            inked[static_cast<std::size_t>(y * w + x)] = std::abs(p[0] - ink[0]) <= kNear &&
                                                         std::abs(p[1] - ink[1]) <= kNear &&
                                                         std::abs(p[2] - ink[2]) <= kNear;
        }
    }
    // The highest possible ratio, so a fully covered text never falls below a limit.
    if (!anySeen) return 21;
    // What is behind the strokes: the pixels 2 to 4 away from them, past their soft edge.
    const std::vector<char> edge = dilate(inked, w, h, 1);
    const std::vector<char> reach = dilate(inked, w, h, 4);
    const double inkLum = luminance(text.color.r, text.color.g, text.color.b);
    // Each part of the line on its own: cells a third of the line's height across. A cell that
    // shows only a sliver of what is behind its strokes (the rest hidden) is not judged.
    constexpr std::size_t kLeastBehind = 16;
    const int side = std::max(4, h / 3);
    double lowest = 0;
    bool measured = false;
    std::vector<double> behind;
    for (int y0 = 0; y0 < h; y0 += side) {
        for (int x0 = 0; x0 < w; x0 += side) {
            const int y1 = std::min(y0 + side, h), x1 = std::min(x0 + side, w);
            behind.clear();
            int strokes = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const auto i = static_cast<std::size_t>(y * w + x);
                    strokes += inked[i];
                    if (reach[i] && !edge[i] && seen[i]) {
                        const std::uint8_t* p = pixel(box.x0 + x, box.y0 + y);
                        behind.push_back(luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0));
                    }
                }
            }
            // No stroke is a third of the line's height thick: a whole cell of the text's colour
            // is a background of that colour, on which the text cannot be seen.
            const int cell = (y1 - y0) * (x1 - x0);
            double r = 0;
            // A cell of 10 x 10 needs 90 inked pixels to count as filled and then gets the lowest
            // ratio. Cells cut by the box's edge are left out of this rule, since a stroke could
            // fill such a remainder.
            if (cell == side * side && strokes * 10 >= cell * 9) {
                r = 1;
            } else if (strokes < 2 || behind.size() < kLeastBehind) {
                continue;
            } else {
                r = ratio(inkLum, mostCommon(behind));
            }
            lowest = measured ? std::min(lowest, r) : r;
            measured = true;
        }
    }
    if (measured) return lowest;
    // No cell could be judged: a partly covered text gets the benefit of the doubt, any other is
    // measured over its whole box.
    return anyHidden ? 21 : contrast(box);
}

std::vector<std::string> DrawnFrame::unreadableWords(double least) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const engine::DrawCommand& c = commands_[i];
        if (c.kind != engine::DrawKind::Text || c.color.a <= 0.0f) continue;
        // Text without a letter or digit is not judged as a word. The parameter is unsigned
        // because std::isalnum is undefined for negative values.
        if (std::none_of(c.text.begin(), c.text.end(),
                         [](unsigned char ch) { return std::isalnum(ch); })) {
            continue;
        }
        const PixelBox box = boxOf(c.quad);
        // Compares doubled areas to stay in whole numbers: of 100 pixels, 50 on the frame are
        // enough and 49 are not.
        if (clip(box).area() * 2 < box.area()) continue;
        std::vector<PixelBox> hidden;
        // Commands are in drawing order, so only those after this one can cover it. Later texts
        // are not counted as covers, and boxes that do not overlap are skipped.
        for (std::size_t j = i + 1; j < commands_.size(); ++j) {
            const engine::DrawCommand& later = commands_[j];
            const PixelBox over = boxOf(later.quad);
            if (later.kind == engine::DrawKind::Text || over.x1 < box.x0 || over.x0 > box.x1 ||
                over.y1 < box.y0 || over.y0 > box.y1) {
                continue;
            }
            hidden.push_back(over);
        }
        const double measured = textContrast(c, hidden);
        if (measured < least) {
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.2f", measured);
            out.push_back("\"" + c.text + "\" " + figure + ":1");
        }
    }
    return out;
}

}  // namespace testkit
