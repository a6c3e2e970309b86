// The software renderer's copies (scaled, tinted, turned) and the clear around an opaque
// background, checked pixel by pixel on a window-like XRGB surface.
#include "platform/render/sdl/SdlDrawTarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Resources.h"
#include "platform/render/Sprite.h"

namespace {

using engine::Color;
using engine::ScreenQuad;
using engine::Vec2;

struct Rgb {
    int r, g, b;
};

class SdlDrawTargetTest : public ::testing::Test {
  protected:
    static constexpr int kW = 200;
    static constexpr int kH = 100;

    SdlDrawTargetTest() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_XRGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        target_ = std::make_unique<engine::SdlDrawTarget>(renderer_, SDL_PIXELFORMAT_XRGB8888);
    }
    ~SdlDrawTargetTest() override {
        target_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    static ScreenQuad rect(float x, float y, float w, float h) {
        return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
    }
    // The quad of a w x h picture centred on (cx, cy), turned by `degrees`.
    static ScreenQuad turned(float cx, float cy, float w, float h, float degrees) {
        const float a = degrees * 3.14159265f / 180.0f;
        const Vec2 across{std::cos(a) * w, std::sin(a) * w};
        const Vec2 down{-std::sin(a) * h, std::cos(a) * h};
        const Vec2 topLeft = Vec2{cx, cy} - across * 0.5f - down * 0.5f;
        return {{topLeft, topLeft + across, topLeft + across + down, topLeft + down}};
    }

    void drawSprite(const std::shared_ptr<engine::Sprite>& sprite, const ScreenQuad& quad,
                    Color tint = Color::white()) {
        engine::DrawCommand c;
        c.kind = engine::DrawKind::Sprite;
        c.sprite = sprite;
        c.quad = quad;
        c.color = tint;
        target_->draw(c);
    }
    void frame(const std::function<void()>& draws, Color background = {0, 0, 1, 1}) {
        target_->begin(kW, kH, background);
        draws();
        target_->end();
        SDL_RenderPresent(renderer_);
    }
    Rgb at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
                static_cast<int>(v & 0xff)};
    }
    void expectNear(Rgb got, Rgb want, int x, int y) const {
        EXPECT_NEAR(got.r, want.r, 3) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, 3) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, 3) << "at " << x << "," << y;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlDrawTarget> target_;
};

TEST_F(SdlDrawTargetTest, AnOpaqueBackgroundIsDrawnAndOnlyTheRestCleared) {
    auto red = engine::Sprite::solid("red", 10, 10, {1, 0, 0, 1});
    // Scaled up from 10 x 10, leaving a band on the right that only the clear paints.
    frame([&] { drawSprite(red, rect(0, 0, 150, 100)); });
    for (auto [x, y] : {std::pair{0, 0}, {75, 50}, {149, 99}})
        expectNear(at(x, y), {255, 0, 0}, x, y);
    for (auto [x, y] : {std::pair{150, 0}, {199, 99}}) expectNear(at(x, y), {0, 0, 255}, x, y);
    // The next frame without it is cleared everywhere.
    frame([] {});
    expectNear(at(75, 50), {0, 0, 255}, 75, 50);
}

TEST_F(SdlDrawTargetTest, TintAndFadeAreAppliedToScaledAndOwnSizePictures) {
    auto white = engine::Sprite::solid("white", 20, 20, Color::white());
    const std::array<std::pair<float, Color>, 3> cases{{
        {20, {1, 0.5f, 0, 1}},  // own size, tinted
        {60, {0, 1, 0, 1}},     // scaled, tinted
        {60, {1, 1, 1, 0.5f}},  // scaled, half faded over the blue background
    }};
    for (const auto& [size, tint] : cases) {
        frame([&] { drawSprite(white, rect(10, 10, size, size), tint); });
        const int x = 10 + static_cast<int>(size / 2);
        const Rgb want{static_cast<int>(std::lround(255 * tint.r * tint.a)),
                       static_cast<int>(std::lround(255 * tint.g * tint.a)),
                       static_cast<int>(std::lround(255 * (tint.b * tint.a + (1 - tint.a))))};
        expectNear(at(x, x), want, x, x);
        expectNear(at(5, 5), {0, 0, 255}, 5, 5);
    }
}

TEST_F(SdlDrawTargetTest, ASmallTurnedPictureCoversItsTurnedShapeOnly) {
    // A 40 x 8 bar turned a quarter turn stands 8 wide and 40 tall about its centre.
    auto bar = engine::Sprite::solid("bar", 40, 8, Color::white());
    frame([&] { drawSprite(bar, turned(100, 50, 40, 8, 90), {1, 1, 0, 1}); });
    for (auto [x, y] : {std::pair{100, 50}, {100, 33}, {100, 67}}) {
        expectNear(at(x, y), {255, 255, 0}, x, y);
    }
    for (auto [x, y] : {std::pair{115, 50}, {85, 50}, {100, 25}}) {
        expectNear(at(x, y), {0, 0, 255}, x, y);
    }
    // Mirrored and turned a little: still centred where it was asked.
    ScreenQuad q = turned(60, 50, 30, 30, 20);
    std::swap(q.corner[0], q.corner[1]);
    std::swap(q.corner[2], q.corner[3]);
    frame([&] { drawSprite(bar, q, {0, 1, 0, 1}); });
    expectNear(at(60, 50), {0, 255, 0}, 60, 50);
    expectNear(at(60, 20), {0, 0, 255}, 60, 20);
}

// A command clipped to rows of pixels paints only those rows, whatever path draws it: a picture
// at its own size, a scaled one, a large turned one, a plain rectangle; the frame's clear is
// not clipped, and what comes after is drawn whole again.
TEST_F(SdlDrawTargetTest, AClippedCommandPaintsOnlyItsRows) {
    auto own = engine::Sprite::solid("own", 40, 80, {1, 0, 0, 1});
    auto white = engine::Sprite::solid("white", 10, 10, Color::white());
    struct Case {
        const char* what;
        std::function<void(const std::optional<engine::PixelRows>&)> draw;
    };
    auto sprite = [&](const std::shared_ptr<engine::Sprite>& s, ScreenQuad q) {
        return [this, s, q](const std::optional<engine::PixelRows>& rows) {
            engine::DrawCommand c;
            c.kind = engine::DrawKind::Sprite;
            c.sprite = s;
            c.quad = q;
            c.color = {1, 0, 0, 1};
            c.clipRows = rows;
            target_->draw(c);
        };
    };
    const Case cases[] = {
        {"own size", sprite(own, rect(80, 10, 40, 80))},
        {"scaled", sprite(white, rect(80, 10, 40, 80))},
        {"turned", sprite(white, turned(100, 50, 80, 40, 90))},
        {"rectangle",
         [this](const std::optional<engine::PixelRows>& rows) {
             engine::DrawCommand c;
             c.quad = rect(80, 10, 40, 80);
             c.color = {1, 0, 0, 1};
             c.clipRows = rows;
             target_->draw(c);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame([&] {
            c.draw(engine::PixelRows{30, 70});
            drawSprite(white, rect(10, 10, 20, 80), {0, 1, 0, 1});  // unclipped after it
        });
        for (int y : {31, 50, 69}) expectNear(at(100, y), {255, 0, 0}, 100, y);
        for (int y : {15, 28, 72, 85}) expectNear(at(100, y), {0, 0, 255}, 100, y);
        for (int y : {12, 50, 88}) expectNear(at(20, y), {0, 255, 0}, 20, y);
        expectNear(at(190, 5), {0, 0, 255}, 190, 5);
    }
}

// A picture scaled up past the frame's edges (a background wider than the window) is copied
// only where it shows, and shows as if it had been copied whole.
TEST_F(SdlDrawTargetTest, AScaledPictureIsCopiedOnlyWhereItIsOnScreen) {
    engine::RgbaImage halves;
    halves.width = 20;
    halves.height = 10;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool left = x < 10;
            halves.rgba.insert(halves.rgba.end(), {std::uint8_t(left ? 255 : 0),
                                                   std::uint8_t(left ? 0 : 255), 0, 255});
        }
    }
    auto picture = engine::Sprite::fromImage("halves", std::move(halves));
    ASSERT_NE(picture, nullptr);
    // 8 times its size: 160 x 80, from x = -80, so that only its right (green) half shows,
    // then from x = 120, so that only its left (red) half shows.
    frame([&] { drawSprite(picture, rect(-80, 10, 160, 80)); });
    for (auto [x, y] : {std::pair{0, 10}, {40, 50}, {77, 89}}) {
        expectNear(at(x, y), {0, 255, 0}, x, y);
    }
    expectNear(at(81, 50), {0, 0, 255}, 81, 50);
    expectNear(at(40, 5), {0, 0, 255}, 40, 5);
    const std::size_t whole = 160u * 80u * 4u;
    EXPECT_LE(target_->cachedTextureBytes(), 20u * 10u * 4u + whole / 2 + 4096u);

    frame([&] { drawSprite(picture, rect(120, 10, 160, 80)); });
    for (auto [x, y] : {std::pair{123, 10}, {160, 50}, {199, 89}}) {
        expectNear(at(x, y), {255, 0, 0}, x, y);
    }
    expectNear(at(117, 50), {0, 0, 255}, 117, 50);
}

// A picture only ever drawn scaled is drawn from a copy made from its pixels, with no texture at
// its own size, and its pixels are not read again while the copy serves. Resized again, it is
// read once more into a texture of its own, which serves the sizes after.
TEST_F(SdlDrawTargetTest, APictureDrawnOnlyScaledKeepsJustItsCopy) {
    int reads = 0;
    auto picture = engine::Sprite::deferred("green", 10, 10, [&reads] {
        ++reads;
        engine::RgbaImage image;
        image.width = 10;
        image.height = 10;
        for (int i = 0; i < 100; ++i) image.rgba.insert(image.rgba.end(), {0, 255, 0, 255});
        return std::optional<engine::RgbaImage>(std::move(image));
    });
    ASSERT_NE(picture, nullptr);
    for (int i = 0; i < 5; ++i) {
        frame([&] { drawSprite(picture, rect(20, 20, 40, 40)); });
        EXPECT_EQ(target_->cachedTextureCount(), 1u) << "the copy alone";
    }
    expectNear(at(40, 40), {0, 255, 0}, 40, 40);
    // Faded, an opaque picture's copy still serves.
    frame([&] { drawSprite(picture, rect(20, 20, 40, 40), {1, 1, 1, 0.5f}); });
    expectNear(at(40, 40), {0, 128, 128}, 40, 40);
    EXPECT_EQ(reads, 1);
    // At its own size, then growing, it needs its texture, read once.
    frame([&] { drawSprite(picture, rect(20, 20, 10, 10)); });
    expectNear(at(25, 25), {0, 255, 0}, 25, 25);
    for (int size = 11; size < 20; ++size) {
        const auto side = static_cast<float>(size);
        frame([&] { drawSprite(picture, rect(20, 20, side, side)); });
    }
    expectNear(at(25, 25), {0, 255, 0}, 25, 25);
    EXPECT_EQ(reads, 2);
}

TEST_F(SdlDrawTargetTest, ANewSceneKeepsOnlyThePicturesItDraws) {
    auto kept = engine::Sprite::solid("kept", 20, 20, Color::white());
    auto gone = engine::Sprite::solid("gone", 20, 20, Color::white());
    frame([&] {
        drawSprite(kept, rect(0, 0, 20, 20));
        drawSprite(gone, rect(30, 0, 20, 20));
    });
    frame([&] { drawSprite(kept, rect(0, 0, 20, 20)); });
    EXPECT_EQ(target_->cachedTextureCount(), 2u) << "kept for a while without a scene change";
    target_->keepOnly([&](std::uint64_t id) { return id == kept->id(); });
    EXPECT_EQ(target_->cachedTextureCount(), 1u);
    frame([&] { drawSprite(kept, rect(0, 0, 20, 20)); });
    EXPECT_EQ(target_->cachedTextureCount(), 1u) << "the texture drawn stayed";
}

TEST_F(SdlDrawTargetTest, CopiesAreDroppedSoonAfterTheyStopBeingDrawn) {
    auto white = engine::Sprite::solid("white", 20, 20, Color::white());
    // A picture whose size changes every frame, as in a tween.
    for (int i = 0; i < 30; ++i) {
        frame([&] { drawSprite(white, rect(10, 10, 20.0f + static_cast<float>(i), 20)); });
    }
    EXPECT_LE(target_->cachedTextureCount(), 1u + engine::SdlDrawTarget::kKeepScaledFrames + 1u);
}

}  // namespace

namespace {

// A picture file's pixels leave the sprite once a texture holds them and come back from the
// file when a new texture needs them (after the old one was dropped, or for a screenshot).
TEST_F(SdlDrawTargetTest, APictureFromAFileLetsGoOfItsPixelsAndReadsThemAgain) {
    engine::Resources::setAssetsFolder(LG_BINARY_DIR "/assets");
    auto picture = engine::Resources::loadSprite("ui/button");
    ASSERT_NE(picture, nullptr);
    const std::vector<std::uint8_t> pixels = picture->image().rgba;
    frame([&] { drawSprite(picture, rect(0, 0, 110, 48)); });
    EXPECT_FALSE(picture->holdsPixels());
    EXPECT_EQ(picture->image().rgba, pixels);

    // A sprite made from pixels alone keeps them.
    auto solid = engine::Sprite::solid("solid", 4, 4, Color::white());
    frame([&] { drawSprite(solid, rect(0, 0, 4, 4)); });
    EXPECT_TRUE(solid->holdsPixels());

    // A file that changed size is not taken: nothing drawn, one log line.
    auto grown = engine::Sprite::solid("grown", 4, 4, Color::white());
    grown->setReload([] { return std::optional<engine::RgbaImage>{}; });
    grown->releasePixels();
    engine::LogCapture log;
    frame([&] { drawSprite(grown, rect(0, 0, 4, 4)); });
    frame([&] { drawSprite(grown, rect(0, 0, 4, 4)); });
    EXPECT_EQ(log.count("cannot be read again"), 1);
    expectNear(at(2, 2), {0, 0, 255}, 2, 2);
    engine::Resources::setAssetsFolder("");
}

}  // namespace
