// The stand-in ad clients: by default they never fill; with placeholders on they fill after a
// delay, draw a labelled banner at the bottom and a full-screen advert that only its close
// control ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdNotifications.h"
#include "platform/ads/standin/PlaceholderAdView.h"
#include "platform/ads/standin/StandInGeneralNetwork.h"
#include "platform/ads/standin/StandInKidSafeNetwork.h"
#include "platform/core/Config.h"
#include "platform/input/Screen.h"
#include "platform/render/UiAnchor.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "tests/testkit/TestWorld.h"

namespace {

using namespace engine::ads;
namespace ev = KidSafeEvent;

// Takes the banner, interstitial and kid-safe video clients through load, show and close, stepping
// the game clock past the fill delay. Results are read in two ways: from the events the callbacks
// collect and from the objects the placeholders create under fixed names. The networks, the
// notification queue and the config are static, so TearDown resets them; a placeholder setting
// left behind would break the test that expects no fill.
class StandInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AdNotifications::clear();
        tw.world().system<AdNotificationPump>();
    }
    void TearDown() override {
        AdNetworks::reset();
        AdNotifications::clear();
        engine::Config::reset();
    }
    // Every text drawn by the stand-ins.
    std::string drawnText() const {
        // A bar ends each text so that neighbouring labels do not run together. With neither view
        // in the world the result is empty, which is how a test sees that nothing was drawn.
        std::string all;
        for (const char* name :
             {PlaceholderAdView::kBannerName, PlaceholderAdView::kFullScreenName}) {
            if (engine::GameObject* o = tw.find(name)) {
                for (auto* t : o->getComponentsInChildren<engine::UiText>()) all += t->text() + "|";
            }
        }
        return all;
    }
    testkit::TestWorld tw;
};

TEST_F(StandInTest, ByDefaultNothingEverFills) {
    // No setting is made in this test, so this checks the default itself before relying on it.
    EXPECT_FALSE(AdNetworks::placeholdersOn());
    auto general = AdNetworks::general();
    auto kidSafe = AdNetworks::kidSafe();
    auto banner = general->createBanner("b", BannerSize::Smart, BannerPosition::Bottom);
    auto interstitial = general->createInterstitial("i");
    int heard = 0;
    banner->loaded.attach([&] { ++heard; });
    banner->failedToLoad.attach([&](const std::string&) { ++heard; });
    interstitial->loaded.attach([&] { ++heard; });
    interstitial->closed.attach([&] { ++heard; });
    std::vector<int> events;
    // The video and the banner report into one list with the placement id dropped, so a single
    // check for emptiness covers both.
    kidSafe->video().setCallback([&](int, int e) { events.push_back(e); });
    auto saBanner = kidSafe->createBanner();
    saBanner->setCallback([&](int, int e) { events.push_back(e); });

    banner->load({});
    banner->show();
    interstitial->load({});
    saBanner->load(1);
    kidSafe->video().load(3);
    // A minute of game time lets a late fill be noticed too, not just an immediate one.
    tw.stepSeconds(60);
    interstitial->show();
    saBanner->play();
    tw.stepSeconds(1);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(saBanner->hasAdAvailable());
    EXPECT_EQ(drawnText(), "");
    // A play with nothing loaded is refused, as by the real client.
    kidSafe->video().play(3);
    // A frame passes so that a refusal sent through the notification queue can arrive. Comparing
    // the whole list also shows that the banner's earlier play reported nothing.
    tw.step();
    EXPECT_EQ(events, std::vector<int>{ev::adFailedToShow});
}

TEST_F(StandInTest, PlaceholderBannerShowsAtTheBottomOnceLoadedAndShown) {
    // Set before this test first asks for a network, as the previous TearDown has reset both the
    // networks and the config.
    engine::Config::set("ads.standIn", "placeholder");
    auto banner =
        AdNetworks::general()->createBanner("b", BannerSize::Smart, BannerPosition::Bottom);
    int loaded = 0;
    banner->loaded.attach([&] { ++loaded; });
    // Shown before it is loaded: the wish to be shown must be remembered, since no second show()
    // follows the fill.
    banner->show();
    banner->load({});
    // The two waits bracket the delay: 0.1 s before it nothing may have happened, and 0.1 s after
    // it the banner must be loaded and drawn.
    tw.stepSeconds(StandInGeneralNetwork::kFillDelaySeconds - 0.1);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(tw.find(PlaceholderAdView::kBannerName), nullptr);
    tw.stepSeconds(0.2);
    EXPECT_EQ(loaded, 1);
    engine::GameObject* drawn = tw.find(PlaceholderAdView::kBannerName);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(drawnText().find("Ad placeholder"), std::string::npos);
    // Along the bottom edge, inside the screen.
    for (auto* rect : drawn->getComponentsInChildren<engine::UiRect>()) {
        // The position is taken as the rectangle's centre, so half its size either way gives the
        // edges. A height of 50 at y 25 spans 0 to 50 and passes; the lower limit allows an
        // overhang of 3 units.
        const engine::Vec3 at = rect->transform().localPosition();
        EXPECT_GE(at.y - rect->height() / 2, -3.0f);
        EXPECT_LE(at.y + rect->height() / 2, 60.0f);
        EXPECT_GE(at.x - rect->width() / 2, 0.0f);
        EXPECT_LE(at.x + rect->width() / 2, 1024.0f);
    }
    banner->hide();
    // The object is looked for after a frame when it should be gone, while the show() below must
    // bring it back at once, without another load.
    tw.step();
    EXPECT_EQ(tw.find(PlaceholderAdView::kBannerName), nullptr);
    banner->show();
    EXPECT_NE(tw.find(PlaceholderAdView::kBannerName), nullptr);
    // Releases the test's pointer to the view without hiding it first, so the drawing has to go by
    // the view's own end.
    banner.reset();
    tw.step();
    EXPECT_EQ(tw.find(PlaceholderAdView::kBannerName), nullptr) << "gone with its view";
}

TEST_F(StandInTest, PlaceholderFullScreenAdvertTakesEveryPressUntilClosed) {
    engine::Config::set("ads.standIn", "placeholder");
    // A button of the game right under the advert's card.
    engine::GameObject& canvas = tw.create("Canvas");
    canvas.addComponent<engine::UiCanvas>();
    engine::GameObject& gameButton = tw.create("GameButton", &canvas);
    // The middle of a 1024 by 768 screen; with its size of 200 the button covers 412 to 612 across
    // and 284 to 484 up.
    gameButton.transform().setLocalPosition({512, 384, 0});
    gameButton.addComponent<engine::UiRect>(engine::Vec2{200, 200});
    int gameTaps = 0;
    gameButton.addComponent<engine::UiButton>().onClick = [&] { ++gameTaps; };
    tw.step();
    // Proves the button works before any advert is up. Otherwise an unchanged count later could
    // just mean that the taps miss it.
    tw.tap(gameButton);
    ASSERT_EQ(gameTaps, 1);

    // The interstitial goes first, then the video, over the same button and count, so a press
    // leaking through in the first pass would also fail the second.
    for (const bool kidSafeVideo : {false, true}) {
        SCOPED_TRACE(kidSafeVideo);
        auto interstitial = AdNetworks::general()->createInterstitial("i");
        int closed = 0;
        interstitial->closed.attach([&] { ++closed; });
        std::vector<int> events;
        auto& video = AdNetworks::kidSafe()->video();
        video.setCallback([&](int id, int e) {
            EXPECT_EQ(id, 3);
            events.push_back(e);
        });
        if (kidSafeVideo) {
            video.load(3);
        } else {
            interstitial->load({});
        }
        // Both passes wait the kid-safe delay, so the interstitial has to fill within 0.1 s of it
        // as well.
        tw.stepSeconds(StandInKidSafeNetwork::kFillDelaySeconds + 0.1);
        if (kidSafeVideo) {
            EXPECT_EQ(events, std::vector<int>{ev::adLoaded});
            video.play(3);
        } else {
            interstitial->show();
        }
        tw.step();
        ASSERT_NE(tw.find(PlaceholderAdView::kFullScreenName), nullptr);
        EXPECT_NE(drawnText().find("Advert placeholder"), std::string::npos);
        EXPECT_NE(drawnText().find(kidSafeVideo ? "video" : "interstitial"), std::string::npos);

        tw.tap(gameButton);
        // A press close to the screen's corner, away from the card, must not close the advert
        // either, and the five seconds after it show that it does not end on its own.
        tw.tapWorld({1.0f, 1.0f});
        tw.stepSeconds(5);
        EXPECT_EQ(gameTaps, 1) << "the game underneath is not reached";
        EXPECT_NE(tw.find(PlaceholderAdView::kFullScreenName), nullptr);

        engine::GameObject* close = tw.find(PlaceholderAdView::kCloseName);
        ASSERT_NE(close, nullptr);
        tw.tap(*close);
        tw.step();
        EXPECT_EQ(tw.find(PlaceholderAdView::kFullScreenName), nullptr);
        // The interstitial reports its closing once; in the video pass it was never loaded and
        // must stay silent, so one client's close does not reach the other.
        EXPECT_EQ(closed, kidSafeVideo ? 0 : 1);
        if (kidSafeVideo) {
            EXPECT_EQ(events, (std::vector<int>{ev::adLoaded, ev::adShown, ev::adClosed}));
        }
        // Shown once per load.
        interstitial->show();
        // One of the two has just used up its load and the other had none in this pass, so neither
        // may open a view. The events were compared earlier because a refused play can add one.
        video.play(3);
        tw.step();
        EXPECT_EQ(tw.find(PlaceholderAdView::kFullScreenName), nullptr);
        // The callback refers to this pass's event list, while the video client belongs to the
        // network and lives on. Left in place, it would write to a destroyed vector in the next
        // pass.
        video.setCallback({});
    }
    // The first tap and this one make two: the game gets presses again once the advert is closed.
    tw.tap(gameButton);
    EXPECT_EQ(gameTaps, 2);
}

TEST_F(StandInTest, PlaceholderFullScreenAdvertCoversTheWholeWindowAtEveryShape) {
    engine::Config::set("ads.standIn", "placeholder");
    // Width to height runs from 0.75 (768 by 1024, upright) to about 2.37 (2560 by 1080), so there
    // is room beside the 4:3 layout in some shapes and above or below it in others.
    const struct {
        int width, height;
    } shapes[] = {{1024, 768}, {1280, 720}, {2560, 1080}, {1280, 1024}, {768, 1024}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        engine::Screen::setSize(shape.width, shape.height);
        // Game buttons kept to the window's corners, as the home and information buttons are.
        engine::GameObject& canvas = tw.create("Canvas");
        canvas.addComponent<engine::UiCanvas>();
        int gameTaps = 0;
        std::vector<engine::GameObject*> corners;
        for (const engine::Vec2 side :
             {engine::Vec2{-1, 1}, engine::Vec2{1, 1}, engine::Vec2{-1, -1}, engine::Vec2{1, -1}}) {
            engine::GameObject& button = tw.create("CornerButton", &canvas);
            // Centres lie near the corners of the 1024 by 768 layout: the upper left one is at 512
            // - 495 = 17 across and 384 + 360 = 744 up. The anchor gets the same side and base
            // point.
            const engine::Vec2 base{512 + side.x * 495, 384 + side.y * 360};
            button.transform().setLocalPosition({base.x, base.y, 0});
            button.addComponent<engine::UiRect>(engine::Vec2{60, 60});
            button.addComponent<engine::UiAnchor>(side, base);
            button.addComponent<engine::UiButton>().onClick = [&] { ++gameTaps; };
            corners.push_back(&button);
        }
        tw.step();
        // Each corner must take a press at this shape first, so that a count still at four under
        // the advert means blocked, not missed.
        for (engine::GameObject* button : corners) tw.tap(*button);
        ASSERT_EQ(gameTaps, 4);

        auto interstitial = AdNetworks::general()->createInterstitial("i");
        interstitial->load({});
        tw.stepSeconds(StandInKidSafeNetwork::kFillDelaySeconds + 0.1);
        interstitial->show();
        tw.step();
        ASSERT_NE(tw.find(PlaceholderAdView::kFullScreenName), nullptr);
        for (engine::GameObject* button : corners) tw.tap(*button);
        EXPECT_EQ(gameTaps, 4) << "no button of the game beside the advert takes a press";

        tw.tap(*tw.find(PlaceholderAdView::kCloseName));
        tw.step();
        EXPECT_EQ(tw.find(PlaceholderAdView::kFullScreenName), nullptr);
        // The click handlers refer to this pass's counter, and old buttons would lie under the
        // next shape's corners, so the canvas goes before the next pass. The step lets the removal
        // take effect.
        tw.world().destroy(canvas);
        tw.step();
    }
    // The screen size is static, so it is put back to the size the other tests' positions assume.
    engine::Screen::setSize(1024, 768);
}

}  // namespace
