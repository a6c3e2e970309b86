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

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

PixelBox around(const engine::Vec2* points, int count) {
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x);
        x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y);
        y1 = std::max(y1, points[i].y);
    }
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1)) - 1, static_cast<int>(std::ceil(y1)) - 1};
}

}  // namespace

PixelBox boxOf(const engine::ScreenQuad& quad) {
    return around(quad.corner, 4);
}

PixelBox boxOf(const engine::Bounds& world) {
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
    engine::Screen::setSize(width, height);
    frame.commands_ = engine::SceneRenderer::collect(world);
    engine::Screen::setSize(oldWidth, oldHeight);
    std::string error;
    if (!engine::Screenshot::write(world, pngFile, error, width, height)) {
        ADD_FAILURE() << pngFile << ": " << error;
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
            const std::uint8_t* p =
                &image_.rgba[static_cast<std::size_t>(y * image_.width + x) * 4];
            lum.push_back(0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]));
        }
    }
    // The most common brightness, in steps of 1/64.
    std::vector<int> counts(65, 0);
    for (double l : lum) ++counts[static_cast<std::size_t>(std::lround(l * 64))];
    const double background =
        static_cast<double>(std::max_element(counts.begin(), counts.end()) - counts.begin()) / 64;
    double stroke = background;
    for (double l : lum) {
        if (std::fabs(l - background) > std::fabs(stroke - background)) stroke = l;
    }
    return (std::max(stroke, background) + 0.05) / (std::min(stroke, background) + 0.05);
}

std::vector<std::string> DrawnFrame::unreadableWords(double least) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const engine::DrawCommand& c = commands_[i];
        if (c.kind != engine::DrawKind::Text || c.color.a <= 0.0f) continue;
        if (std::none_of(c.text.begin(), c.text.end(),
                         [](unsigned char ch) { return std::isalnum(ch); })) {
            continue;
        }
        const PixelBox box = boxOf(c.quad);
        if (clip(box).area() * 2 < box.area()) continue;
        // Under a panel's shade, or behind a picture: not a word of this frame.
        const bool covered = std::any_of(commands_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                         commands_.end(), [&](const engine::DrawCommand& later) {
                                             const PixelBox over = boxOf(later.quad);
                                             return later.kind != engine::DrawKind::Text &&
                                                    over.x0 <= box.x0 && over.y0 <= box.y0 &&
                                                    over.x1 >= box.x1 && over.y1 >= box.y1;
                                         });
        if (covered) continue;
        const double ratio = contrast(box);
        if (ratio < least) {
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.2f", ratio);
            out.push_back("\"" + c.text + "\" " + figure + ":1");
        }
    }
    return out;
}

}  // namespace testkit
