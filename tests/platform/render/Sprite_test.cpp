/*
 * Checks how pictures become sprites and how a renderer places them: loading by name from the
 * assets folder, building from raw pixels, choosing the folder, and the bounds that result. The
 * assets folder and the configuration are static state shared between tests, so the fixture sets
 * the folder before a test and puts both back afterwards. Sizes come out in world units, at 100
 * pixels a unit.
 */
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteList.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class SpriteTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Resources::setAssetsFolder(LG_BINARY_DIR "/assets"); }
    void TearDown() override {
        engine::Resources::setAssetsFolder("");
        engine::Config::reset();
    }
};

TEST_F(SpriteTest, PictureLoadsByNameWithItsSizeAndCentrePivot) {
    auto button = engine::Resources::loadSprite("ui/button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name(), "ui/button");
    EXPECT_EQ(button->pixelWidth(), 220);
    EXPECT_EQ(button->pixelHeight(), 96);
    // 220 x 96 pixels at 100 pixels a unit give 2.2 x 0.96 units.
    EXPECT_FLOAT_EQ(button->size().x, 2.2f);
    EXPECT_FLOAT_EQ(button->size().y, 0.96f);
    EXPECT_EQ(button->pivot(), (engine::Vec2{0.5f, 0.5f}));
    // Loaded once and shared.
    EXPECT_EQ(engine::Resources::loadSprite("ui/button"), button);
}

TEST_F(SpriteTest, MissingPictureIsAbsentWithOneLogLineAndDrawsNothing) {
    // The capture starts before the first request, as that is the one expected to write the single
    // line; the second must stay quiet.
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::loadSprite("no/such-picture"), nullptr);
    EXPECT_EQ(engine::Resources::loadSprite("no/such-picture"), nullptr);
    EXPECT_EQ(log.count("no/such-picture"), 1);

    // A list keeps the missing entry's place, so table indexes still match.
    auto list = engine::SpriteList::load({"ui/button", "no/such-picture", "ui/panel"});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(1), nullptr);
    EXPECT_EQ(list.indexOf("ui/panel"), 2);
    EXPECT_THROW(list.at(3), std::out_of_range);

    engine::World world;
    // The renderer is given the list's null entry, and must survive a step and report empty
    // bounds.
    auto& r = world.createObject("o").addComponent<engine::SpriteRenderer>(list.at(1));
    world.step(0.1f);
    EXPECT_EQ(r.bounds().size(), (engine::Vec3{0, 0, 0}));
}

TEST_F(SpriteTest, SpriteFromPixelsChecksItsBuffer) {
    // Two pixels of four bytes need 2 x 1 x 4 = 8 bytes; taking one away leaves 7, which fromImage
    // must refuse with null.
    engine::RgbaImage image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    auto s = engine::Sprite::fromImage("download", image, {0, 0});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->image().rgba[7], 128);
    image.rgba.pop_back();
    EXPECT_EQ(engine::Sprite::fromImage("short", image), nullptr);
    EXPECT_EQ(engine::Sprite::fromImage("empty", engine::RgbaImage{}), nullptr);
    EXPECT_NE(s->id(), engine::Sprite::solid("other", 1, 1, engine::Color::red())->id());
}

TEST_F(SpriteTest, AssetsFolderFollowsTheOptionThenTheConfigurationThenTheExecutable) {
    engine::Resources::setAssetsFolder("");
    const std::string byExecutable = engine::Resources::assetsFolder();
    EXPECT_EQ(byExecutable.substr(byExecutable.size() - 8), "/assets/");
    engine::Config::set("assets.dir", "/configured");
    EXPECT_EQ(engine::Resources::assetsFolder(), "/configured/");
    // The configured folder is still set here, so this shows the option winning over it.
    engine::Resources::setAssetsFolder("/given/");
    EXPECT_EQ(engine::Resources::path("fonts/game.ttf"), "/given/fonts/game.ttf");
}

TEST_F(SpriteTest, RendererBoundsFollowPivotScaleAndPosition) {
    engine::World world;
    auto& o = world.createObject("o");
    o.transform().setPosition({1, 2, 0});
    o.transform().setLocalScale({2, 1, 1});
    auto sprite = engine::Sprite::fromImage(
        "p", engine::RgbaImage{100, 50, std::vector<std::uint8_t>(100 * 50 * 4, 255)}, {0, 0.5f});
    auto& r = o.addComponent<engine::SpriteRenderer>(sprite);
    r.setSortingOrder(7);
    EXPECT_EQ(r.drawOrder(), 7);
    // 100 pixels are 1 unit, doubled by the scale, and all of it lies right of x = 1 because the
    // pivot is on the left edge. The height of 0.5 is centred on y = 2, which gives 1.75 to 2.25.
    const engine::Bounds b = r.bounds();
    EXPECT_FLOAT_EQ(b.min.x, 1.0f);
    EXPECT_FLOAT_EQ(b.max.x, 3.0f);
    EXPECT_FLOAT_EQ(b.min.y, 1.75f);
    EXPECT_FLOAT_EQ(b.max.y, 2.25f);
}

}  // namespace
