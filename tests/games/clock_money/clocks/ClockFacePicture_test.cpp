// The shipped clock face as the clock games draw it, one clock at full size and three at 0.6:
// a ring of bare face runs between the numerals and the ticks, so that no numeral runs into a
// tick, and every hour has its tick and its numeral.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "games/clock_money/clocks/ClockFace.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/testkit/DrawnFrame.h"
#include "tests/testkit/TestWorld.h"

namespace games::clock_money {
namespace {

// Radii on the 360 pixel picture, whose centre is the clock's: the numerals lie within 124, the
// ticks (round-capped) from 136 to 148, the face's white ends at 156.
constexpr double kPictureSize = 360;
constexpr double kNumeralsEnd = 124;
constexpr double kTicksStart = 136;
// Left to the soft edges of the drawing: a pixel and a half on either side, and the tick's cap.
constexpr double kBareFrom = kNumeralsEnd + 1.5;
constexpr double kBareTo = kTicksStart - 2.5 - 1.5;

double luminance(const std::uint8_t* p) {
    const auto lin = [](std::uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(p[0]) + 0.7152 * lin(p[1]) + 0.0722 * lin(p[2]);
}

TEST(ClockFacePicture, TheNumeralsStandClearOfTheTicksAtEitherSize) {
    for (const float scale : {1.0f, kThreeClockScale}) {
        SCOPED_TRACE(scale);
        testkit::TestWorld tw;
        auto face = engine::Resources::loadSprite("clock/clock-face");
        ASSERT_NE(face, nullptr);
        engine::GameObject& clock = tw.create("clock");
        auto& sprite = clock.addComponent<engine::SpriteRenderer>(face);
        clock.transform().setPosition({kOneClockCentre.x, kOneClockCentre.y, 0});
        clock.transform().setLocalScale({scale, scale, 1});
        const testkit::DrawnFrame frame =
            testkit::DrawnFrame::draw(tw.world(), tw.dataDir() + "face.png", 1024, 768);
        const engine::RgbaImage& image = frame.image();
        ASSERT_GT(image.width, 0);

        const testkit::PixelBox box = testkit::boxOf(sprite.bounds());
        const double perPixel = (box.x1 - box.x0 + 1) / kPictureSize;
        const engine::Vec3 c = engine::Camera::mainView().worldToScreenPoint(
            {kOneClockCentre.x, kOneClockCentre.y, 0});
        int bareRingDark = 0;
        int numeralsAt[12] = {};
        int ticksAt[12] = {};
        for (int y = box.y0; y <= box.y1; ++y) {
            for (int x = box.x0; x <= box.x1; ++x) {
                if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
                const std::uint8_t* p =
                    &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
                if (luminance(p) > 0.3) continue;
                const double dx = x + 0.5 - c.x, dy = y + 0.5 - c.y;
                const double r = std::hypot(dx, dy) / perPixel;
                // Clockwise from 12, in whole hours: the sector around each hour's tick.
                const double degrees = std::fmod(std::atan2(dx, -dy) * 180 / M_PI + 375, 360);
                const int hour = static_cast<int>(degrees / 30);
                if (r > kBareFrom && r < kBareTo) ++bareRingDark;
                if (r > 60 && r <= kBareFrom) ++numeralsAt[hour];
                if (r >= kBareTo && r < 150) ++ticksAt[hour];
            }
        }
        EXPECT_EQ(bareRingDark, 0) << "dark pixels between the numerals and the ticks";
        for (int h = 0; h < 12; ++h) {
            EXPECT_GT(numeralsAt[h], 0) << "no numeral near " << (h == 0 ? 12 : h) << " o'clock";
            EXPECT_GT(ticksAt[h], 0) << "no tick near " << (h == 0 ? 12 : h) << " o'clock";
        }
    }
}

}  // namespace
}  // namespace games::clock_money
