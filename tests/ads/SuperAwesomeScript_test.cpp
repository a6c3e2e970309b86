// The kid-safe network's adapter: its set-up, the callback table over its three kinds and nine
// codes, the shows, the banner, loads only while online, and retries of failed loads.
#include "ads/SuperAwesomeScript.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/ads/AdsFixture.h"

namespace {

using adstest::EventCounter;
namespace ev = engine::ads::KidSafeEvent;

// The three placements differ, so a record or a log line such as "Ad loaded for 33" tells which
// kind it belongs to.
constexpr int kBanner = 11;
constexpr int kInterstitial = 22;
constexpr int kVideo = 33;

class SuperAwesomeScriptTest : public adstest::AdsFixture {
  protected:
    // The placements are configured as text before any test builds the ad object, as the adapter
    // takes them from the configuration.
    void SetUp() override {
        AdsFixture::SetUp();
        engine::Config::set("ads.saBannerPlacement", std::to_string(kBanner));
        engine::Config::set("ads.saInterstitialPlacement", std::to_string(kInterstitial));
        engine::Config::set("ads.saVideoPlacement", std::to_string(kVideo));
    }
    // Both helpers go through the kidSafe pointer at the time of the call, so they follow along
    // when a test puts a new network in its place.
    std::size_t videoLoads() { return kidSafe->videoRecord().loads.size(); }
    std::size_t interstitialLoads() { return kidSafe->interstitialRecord().loads.size(); }
};

TEST_F(SuperAwesomeScriptTest, SetsUpItsClientsAndLoadsNothingBeforeTheProbeAnswers) {
    for (const char* testMode : {"", "false"}) {
        SCOPED_TRACE(testMode);
        // A new network for each round starts its load records at nothing. It has to be installed
        // before buildAds, since the adapter sets up its clients while it starts.
        kidSafe = std::make_shared<engine::ads::ScriptedKidSafeNetwork>();
        engine::ads::AdNetworks::install(general, kidSafe);
        if (*testMode) engine::Config::set("ads.saTestMode", testMode);
        buildAds();
        // The first round leaves the test-mode setting alone and expects it on; the second sets it
        // to "false" and expects it off in the adapter and in each of its three clients.
        const bool on = !*testMode;
        EXPECT_EQ(superA->TestMode, on);
        EXPECT_EQ(kidSafe->interstitialRecord().testMode, on);
        EXPECT_EQ(kidSafe->videoRecord().testMode, on);
        ASSERT_EQ(kidSafe->banners().size(), 1u);
        EXPECT_EQ(kidSafe->banner()->testMode, on);
        EXPECT_TRUE(kidSafe->banner()->production);
        EXPECT_EQ(kidSafe->banner()->callbackInstalls, 1);
        EXPECT_TRUE(kidSafe->banner()->loads.empty()) << "made, not loaded";
        EXPECT_TRUE(kidSafe->interstitialRecord().landscape);
        EXPECT_TRUE(kidSafe->videoRecord().landscape);
        EXPECT_TRUE(kidSafe->videoRecord().closeButton);
        EXPECT_TRUE(kidSafe->videoRecord().callback);
        EXPECT_TRUE(kidSafe->interstitialRecord().callback);
        EXPECT_FALSE(superA->canShowAds);

        // Offline nothing full-screen is ever loaded, whoever asks.
        tw.stepSeconds(2);
        online(false);
        // The requests cover the ways to a load: asked for directly, through a show with nothing
        // loaded, after a close, and as the retry of a failure. The 300 s that follow outlast the
        // longest retry wait of 120 s.
        ads::AdManager::LoadSuperAVideo().raise();
        ads::AdManager::LoadSuperAInterstitual().raise();
        ads::AdManager::ShowSuperAVideo().raise();
        kidSafe->videoEvent(kVideo, ev::adClosed);
        kidSafe->interstitialEvent(kInterstitial, ev::adFailedToLoad);
        tw.stepSeconds(300);
        EXPECT_EQ(videoLoads(), 0u);
        EXPECT_EQ(interstitialLoads(), 0u);

        // Online, the next request loads.
        online();
        ads::AdManager::LoadSuperAVideo().raise();
        EXPECT_EQ(kidSafe->videoRecord().loads, std::vector<int>{kVideo});
        // The old object has to go before the next round. Its handlers hang on static events and
        // would otherwise answer the second round's requests too.
        tw.world().destroy(*object);
        tw.step();
    }
}

TEST_F(SuperAwesomeScriptTest, CallbackTable) {
    // An unscoped enum prints as its number in the traces: 0 is the banner, 1 the video, 2 the
    // interstitial.
    enum Kind { Banner, Video, Interstitial };
    struct Case {
        Kind kind;
        int event;
        std::optional<bool> canShowAfter;  // empty: unchanged (from true)
        int closed;                        // AdsClosed raised
        int reloads;                       // loads of the same kind at once
        int bannerPlays;
    };
    // A row reads: after this event on this kind, the flag, the AdsClosed raises, the immediate
    // loads and the banner plays. The two full-screen kinds differ in one place: a video that
    // fails to show raises AdsClosed, an interstitial that fails to show does not.
    const Case cases[] = {
        {Banner, ev::adLoaded, {}, 0, 0, 1},
        {Video, ev::adLoaded, true, 0, 0, 0},
        {Interstitial, ev::adLoaded, true, 0, 0, 0},
        {Video, ev::adFailedToLoad, false, 0, 0, 0},  // again later, not at once
        {Interstitial, ev::adFailedToLoad, false, 0, 0, 0},
        {Video, ev::adShown, {}, 0, 1, 0},
        {Interstitial, ev::adShown, {}, 0, 1, 0},
        {Video, ev::adFailedToShow, false, 1, 1, 0},
        {Interstitial, ev::adFailedToShow, false, 0, 1, 0},
        {Video, ev::adClosed, false, 1, 1, 0},
        {Interstitial, ev::adClosed, false, 1, 1, 0},
    };
    buildAds();
    online();
    EventCounter closed(ads::SuperAwesomeScript::AdsClosed());
    // Sends the event with the placement of its kind, then steps a frame so that the adapter has
    // handled it before the row is checked.
    auto fire = [&](Kind kind, int event) {
        if (kind == Banner) kidSafe->bannerEvent(kBanner, event);
        if (kind == Video) kidSafe->videoEvent(kVideo, event);
        if (kind == Interstitial) kidSafe->interstitialEvent(kInterstitial, event);
        tw.step();
    };
    auto loadsOf = [&](Kind kind) -> std::size_t {
        if (kind == Video) return videoLoads();
        if (kind == Interstitial) return interstitialLoads();
        return kidSafe->banner()->loads.size();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", event " << c.event);
        // The flag starts opposite to what the row should leave: false before a loaded event, true
        // before the others. A handler that does nothing therefore cannot pass. The banner's
        // loaded row expects no change, so there it starts and ends false.
        superA->canShowAds = c.event != ev::adLoaded;
        const int closedBefore = closed.count;
        const std::size_t loadsBefore = loadsOf(c.kind);
        const int playsBefore = kidSafe->banner()->plays;
        fire(c.kind, c.event);
        EXPECT_EQ(superA->canShowAds, c.canShowAfter.value_or(c.event != ev::adLoaded));
        EXPECT_EQ(closed.count - closedBefore, c.closed);
        // Compared after a single frame, so just immediate loads count. A failed load shows 0 here
        // although its retry is already waiting.
        EXPECT_EQ(loadsOf(c.kind) - loadsBefore, static_cast<std::size_t>(c.reloads));
        EXPECT_EQ(kidSafe->banner()->plays - playsBefore, c.bannerPlays);
        if (c.reloads > 0 && c.kind == Video) {
            EXPECT_EQ(kidSafe->videoRecord().loads.back(), kVideo);
        }
        // 150 s is longer than the 120 s cap, so a waiting retry fires between two rows and is not
        // counted in the next one.
        tw.stepSeconds(150);  // past any retry
    }
    // The remaining codes change nothing; the banner heeds only its loaded event.
    const std::vector<int> quiet = {ev::adEmpty, ev::adAlreadyLoaded, ev::adClicked, ev::adEnded};
    const std::vector<int> bannerQuiet = {ev::adEmpty, ev::adFailedToLoad, ev::adAlreadyLoaded,
                                          ev::adShown, ev::adFailedToShow, ev::adClicked,
                                          ev::adEnded, ev::adClosed};
    for (const Kind kind : {Banner, Video, Interstitial}) {
        for (const int event : kind == Banner ? bannerQuiet : quiet) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << ", event " << event);
            superA->canShowAds = true;
            const int closedBefore = closed.count;
            const std::size_t loadsBefore = loadsOf(kind);
            const int playsBefore = kidSafe->banner()->plays;
            fire(kind, event);
            // Here the long wait lies inside the measured span, so a reload that came late would
            // be caught as well as one at once.
            tw.stepSeconds(150);
            EXPECT_TRUE(superA->canShowAds);
            EXPECT_EQ(closed.count, closedBefore);
            EXPECT_EQ(loadsOf(kind), loadsBefore);
            EXPECT_EQ(kidSafe->banner()->plays, playsBefore);
        }
    }
    EXPECT_TRUE(tw.log().contains("Ad loaded for 33"));
    EXPECT_TRUE(tw.log().contains("adFailedToLoad for 22"));
    EXPECT_TRUE(tw.log().contains("adShown for 33"));
    EXPECT_TRUE(tw.log().contains("adFailedToShow for 22"));
}

TEST_F(SuperAwesomeScriptTest, FailedLoadsAreRetriedWithAGrowingCappedDelay) {
    buildAds();
    online();
    std::vector<double> waits;
    // Nine failures cover the six doubled waits from 2 to 64 s and three at the cap, where the
    // next doubling would give 128 s.
    for (int failure = 0; failure < 9; ++failure) {
        const std::size_t before = videoLoads();
        kidSafe->videoEvent(kVideo, ev::adFailedToLoad);
        tw.step();
        // Several failures at once still wait for one retry.
        kidSafe->videoEvent(kVideo, ev::adFailedToLoad);
        tw.step();
        // Measured one frame after the first of the two failures, which the tolerance of 0.2 s
        // covers. The 500 s limit in the loop below ends the wait if no retry comes.
        const double failedAt = tw.time();
        while (videoLoads() == before && tw.time() - failedAt < 500) tw.step(6);
        // Exactly one load for two failures. The expected waits also show that the second failure
        // does not count towards the growth: the delays double once per round, not twice.
        ASSERT_EQ(videoLoads(), before + 1);
        waits.push_back(tw.time() - failedAt);
    }
    const double expected[] = {2, 4, 8, 16, 32, 64, 120, 120, 120};
    for (std::size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i], 0.2) << i;

    // A load starts the delays over; the interstitial keeps its own.
    kidSafe->videoEvent(kVideo, ev::adLoaded);
    // No frame passes between the two events, so both are handled in the same step and in this
    // order. The loaded event ends the run of failures, and the wait falls from 120 s back to 2 s.
    kidSafe->videoEvent(kVideo, ev::adFailedToLoad);
    tw.step();
    const std::size_t before = videoLoads();
    tw.stepSeconds(2.1);
    EXPECT_EQ(videoLoads(), before + 1);
    // The video has one failure behind it since its last load. If the two kinds shared a count,
    // this would be the second failure with a wait of 4 s, and 2.1 s would not be enough.
    kidSafe->interstitialEvent(kInterstitial, ev::adFailedToLoad);
    tw.step();
    const std::size_t interstitialBefore = interstitialLoads();
    tw.stepSeconds(2.1);
    EXPECT_EQ(interstitialLoads(), interstitialBefore + 1);
}

class KidSafeShowTest : public SuperAwesomeScriptTest {
  protected:
    // The music is set up before the ad object, and online comes last because the adapter must
    // exist to hear the message.
    void SetUp() override {
        SuperAwesomeScriptTest::SetUp();
        music = &addMusic(true);
        buildAds();
        online();
    }
    engine::AudioSource* music = nullptr;
};

TEST_F(KidSafeShowTest, AVideoShownAndClosedLoadsThreeTimesAndResumes) {
    EventCounter closed(ads::SuperAwesomeScript::AdsClosed());
    kidSafe->videoEvent(kVideo, ev::adLoaded);
    tw.step();
    ASSERT_TRUE(superA->canShowAds);
    ASSERT_TRUE(music->isPlaying());

    // The play, the cleared flag and the stopped music are checked without a frame in between, so
    // they happen inside the raise itself.
    ads::AdManager::ShowSuperAVideo().raise();
    EXPECT_EQ(kidSafe->videoRecord().plays, std::vector<int>{kVideo});
    EXPECT_FALSE(superA->canShowAds);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(tw.messages("SUPERAWESOMEVIDEOSHOWN").size(), 1u);
    kidSafe->videoEvent(kVideo, ev::adShown);
    tw.step();
    kidSafe->videoEvent(kVideo, ev::adClosed);
    tw.step();
    // One load comes with the show, one with the shown event and one with the closed event.
    EXPECT_EQ(videoLoads(), 3u);
    EXPECT_EQ(closed.count, 1);
    // The adapter stops the music but does not start it again; the scheduler does so shortly after
    // AdsClosed, within these 0.4 s.
    tw.stepSeconds(0.4);
    EXPECT_TRUE(music->isPlaying()) << "the scheduler's resume";
}

TEST_F(KidSafeShowTest, AnInterstitialThatFailsToShowLeavesTheMusicStopped) {
    EventCounter closed(ads::SuperAwesomeScript::AdsClosed());
    // Only the video loaded; the shared flag lets the interstitial be played.
    kidSafe->videoEvent(kVideo, ev::adLoaded);
    tw.step();
    ads::AdManager::ShowSuperAInterstitual().raise();
    EXPECT_EQ(kidSafe->interstitialRecord().plays, std::vector<int>{kInterstitial});
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(tw.messages("SUPERAWESOMEINTERSTITIALSHOWN").size(), 1u);
    // This is the load that goes with the show. The failure below adds the second one.
    EXPECT_EQ(interstitialLoads(), 1u);
    kidSafe->interstitialEvent(kInterstitial, ev::adFailedToShow);
    tw.stepSeconds(1);
    EXPECT_FALSE(superA->canShowAds);
    EXPECT_EQ(interstitialLoads(), 2u);
    // An interstitial that fails to show raises no AdsClosed, and the scheduler's resume hangs on
    // that event, so the music stays stopped.
    EXPECT_EQ(closed.count, 0);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SuperAwesomeScriptTest, BannerPlaysWhenAvailableAndIsMadeAnewWhenNot) {
    buildAds();
    // The scripted network keeps the record of a banner after it is replaced, so this pointer can
    // still be read at the end of the test.
    auto* first = kidSafe->banner();
    // With no advert available the start loads the banner instead of playing it; the play follows
    // from the loaded event.
    ads::AdManager::SuperAStartBanners().raise();
    EXPECT_TRUE(tw.log().contains("Show SA Banner is False"));
    EXPECT_EQ(first->loads, std::vector<int>{kBanner});
    EXPECT_EQ(first->plays, 0);
    kidSafe->bannerEvent(kBanner, ev::adLoaded);
    tw.step();
    EXPECT_EQ(first->plays, 1) << "played once loaded";

    // Availability is set by hand on the scripted banner. With it the start plays at once, and
    // hiding followed by showing plays the same instance again.
    first->available = true;
    ads::AdManager::SuperAStartBanners().raise();
    EXPECT_EQ(first->plays, 2);
    superA->OnTEmpHideBannerAds();
    EXPECT_EQ(first->closes, 1);
    superA->OnTEmpShowBannerAds();
    EXPECT_EQ(first->plays, 3);

    // No advert available: a new instance is made and loaded each time.
    first->available = false;
    superA->OnTEmpShowBannerAds();
    superA->OnTEmpShowBannerAds();
    // The first banner plus one for each of the two calls makes three. The newest has a single
    // load of its own, so the loads are not gathered on one instance.
    ASSERT_EQ(kidSafe->banners().size(), 3u);
    EXPECT_TRUE(first->destroyed);
    EXPECT_EQ(kidSafe->banner()->loads, std::vector<int>{kBanner});
    // A replacement must be configured like the first: production on, and its callback installed
    // once, without which its loaded event would go unheard.
    EXPECT_TRUE(kidSafe->banner()->production);
    EXPECT_EQ(kidSafe->banner()->callbackInstalls, 1);
}

}  // namespace
