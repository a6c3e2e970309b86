// The ad scheduler: the weighted draw, the thresholds, the requests when nothing is loaded, the
// resume after a close, and the single ad object.
#include "ads/AdManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/GameDecider.h"
#include "shell/MainAppManager.h"
#include "tests/ads/AdsFixture.h"

namespace {

using adstest::EventCounter;
using engine::ads::KidSafeEvent::adClosed;

// Starts each test with a built ad object whose set-up is over and whose draws are fixed by
// nextDraw.
class AdManagerTest : public adstest::AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        buildAds();
        tw.stepSeconds(1.5);  // past the set-up with the object's own values
        // The source reads nextDraw at the time of each draw, so a test can change it between
        // calls without installing a new source. It ignores the bounds it is given.
        manager->setRandomSource([this](int, int) { return nextDraw; });
    }

    int interstitialLoads() const {
        return static_cast<int>(general->interstitial()->loads.size());
    }

    int nextDraw = 1;
};

// The weights lie end to end from 1: general, kid-safe interstitial, kid-safe video. With 50/25/25
// the bands are 1 to 50, 51 to 75 and 76 to 100. With 40/0/20 the middle band is empty, so 41
// already falls to the video and 61 is above all of them. The test takes the draws at the edges of
// the bands.
TEST_F(AdManagerTest, DrawPicksTheBandOfItsWeights) {
    enum Outcome { General, KidSafeInterstitial, KidSafeVideo, AboveAll };
    struct Case {
        // Interstitial before video, which is the order of the bands and not that of the
        // configuration document.
        int admob, saInterstitial, saVideo, draw;
        Outcome outcome;
    };
    const Case cases[] = {
        {50, 25, 25, 1, General},
        {50, 25, 25, 50, General},
        {50, 25, 25, 51, KidSafeInterstitial},
        {50, 25, 25, 75, KidSafeInterstitial},
        {50, 25, 25, 76, KidSafeVideo},
        {50, 25, 25, 99, KidSafeVideo},
        {40, 0, 20, 40, General},
        {40, 0, 20, 41, KidSafeVideo},
        {40, 0, 20, 60, KidSafeVideo},
        {40, 0, 20, 61, AboveAll},
        {0, 0, 0, 1, AboveAll},
        {0, 0, 0, 99, AboveAll},
        // A negative weight is an empty band; huge weights do not wrap around.
        {-30, 40, 0, 1, KidSafeInterstitial},
        {-30, 40, -5, 41, AboveAll},
        {INT_MAX, INT_MAX, INT_MAX, 99, General},
        {0, INT_MAX, INT_MAX, 99, KidSafeInterstitial},
    };
    online();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.admob << "/" << c.saInterstitial << "/" << c.saVideo
                                          << " draw " << c.draw);
        manager->AdmobWeight = c.admob;
        manager->SuperAIntertitialWeight = c.saInterstitial;
        manager->SuperAVideoWeight = c.saVideo;
        // Put back for each case, because a band's show resets the mark and no case should depend
        // on what the one before it left.
        manager->isAdsReady = true;
        admob->admobInterstitualReceived = true;
        superA->canShowAds = true;
        nextDraw = c.draw;
        // The records add up over the whole test, so each case compares against the counts taken
        // just before its draw.
        const int generalShows = general->interstitial()->shows;
        const auto saInterstitialPlays = kidSafe->interstitialRecord().plays.size();
        const auto saVideoPlays = kidSafe->videoRecord().plays.size();
        const int bannerHides = general->banner()->hides;

        const bool shown = manager->OnCheckAds();

        EXPECT_EQ(manager->randomAd(), c.draw);
        EXPECT_EQ(shown, c.outcome != AboveAll);
        // A draw above all bands still shows the general interstitial, but OnCheckAds() reports
        // false and the mark stays set.
        EXPECT_EQ(general->interstitial()->shows - generalShows,
                  c.outcome == General || c.outcome == AboveAll ? 1 : 0);
        EXPECT_EQ(kidSafe->interstitialRecord().plays.size() - saInterstitialPlays,
                  c.outcome == KidSafeInterstitial ? 1u : 0u);
        EXPECT_EQ(kidSafe->videoRecord().plays.size() - saVideoPlays,
                  c.outcome == KidSafeVideo ? 1u : 0u);
        // Only a band's show resets the mark and hides the banner.
        EXPECT_EQ(manager->isAdsReady, c.outcome == AboveAll);
        EXPECT_EQ(general->banner()->hides - bannerHides, c.outcome == AboveAll ? 0 : 1);
        EXPECT_EQ(general->banner()->visible, c.outcome == AboveAll);
        // Brings the banner back for the next case. Without it the draw of 61 would find the
        // banner still hidden by the draw of 60 and fail the visibility check.
        admob->OnTempShowBanner();
    }
}

// Neither loaded flag is set here, so a draw can only ask for an advert and report false.
TEST_F(AdManagerTest, DrawWithNothingLoadedAsksForAnAdvert) {
    online();
    struct Case {
        int draw;
        int generalLoads, videoLoads, interstitialLoads;
    };
    // 50/25/25: the general band loads its interstitial; each kid-safe band asks for the OTHER
    // kind, since one flag stands for both.
    const Case cases[] = {{10, 1, 0, 0}, {60, 0, 1, 0}, {90, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        manager->isAdsReady = true;
        nextDraw = c.draw;
        // The set-up has already loaded an interstitial, so only the difference counts.
        const int generalBefore = interstitialLoads();
        const auto videoBefore = kidSafe->videoRecord().loads.size();
        const auto interstitialBefore = kidSafe->interstitialRecord().loads.size();
        EXPECT_FALSE(manager->OnCheckAds());
        EXPECT_EQ(interstitialLoads() - generalBefore, c.generalLoads);
        EXPECT_EQ(kidSafe->videoRecord().loads.size() - videoBefore,
                  static_cast<std::size_t>(c.videoLoads));
        EXPECT_EQ(kidSafe->interstitialRecord().loads.size() - interstitialBefore,
                  static_cast<std::size_t>(c.interstitialLoads));
        // The mark survives a draw that showed nothing, so a later check can try again.
        EXPECT_TRUE(manager->isAdsReady) << "still due";
        EXPECT_EQ(general->interstitial()->shows, 0);
        EXPECT_TRUE(kidSafe->videoRecord().plays.empty());
        EXPECT_TRUE(kidSafe->interstitialRecord().plays.empty());
    }
}

// Two counters are at work: question messages add ad points, which start over at 5 and set the
// mark, and scene messages add scene points. Only scene points reaching 3 lead to a draw.
TEST_F(AdManagerTest, AdvertsAreTriedOnlyAtTheSceneThreshold) {
    int draws = 0;
    manager->setRandomSource([&draws](int lo, int hi) {
        EXPECT_EQ(lo, 1);
        EXPECT_EQ(hi, 100);
        ++draws;
        return 10;
    });
    // Marks an advert as loaded from the start, so when none shows below, a missing advert is not
    // the cause.
    admob->admobInterstitualReceived = true;

    // Ad points alone never show an advert, however many.
    online();
    for (int i = 0; i < 40; ++i) questionOver();
    EXPECT_EQ(draws, 0);
    EXPECT_TRUE(manager->isAdsReady);
    EXPECT_FLOAT_EQ(manager->adPoints(), 0.0f) << "40 points are eight thresholds of 5";
    questionOver(2.5f);
    EXPECT_FLOAT_EQ(manager->adPoints(), 2.5f);
    EXPECT_EQ(general->interstitial()->shows, 0);

    // Offline: the third scene change draws, and so does every later one.
    online(false);
    sceneOver();
    sceneOver();
    EXPECT_EQ(draws, 0);
    // A draw that shows nothing leaves the scene points alone. They stay at or above 3, so scenes
    // 3, 4, 5 and 6 bring the draws to 1, 2, 3 and 4.
    for (int scene = 3; scene <= 6; ++scene) {
        sceneOver();
        EXPECT_EQ(draws, scene - 2);
        EXPECT_FLOAT_EQ(manager->scenePoints(), static_cast<float>(scene));
    }
    EXPECT_EQ(general->interstitial()->shows, 0);

    // Back online the next scene change shows the loaded advert and starts counting again.
    online();
    sceneOver();
    EXPECT_EQ(general->interstitial()->shows, 1);
    // The show clears both counters, including the 2.5 ad points left from before.
    EXPECT_FLOAT_EQ(manager->scenePoints(), 0.0f);
    EXPECT_FLOAT_EQ(manager->adPoints(), 0.0f);
    EXPECT_FALSE(manager->isAdsReady);

    // A payload of another type is not counted.
    engine::MessageDispatcher::get().send("OnSceneOver", 7);
    // The 7 went out as an int; had it been counted, the points would stand at 7.
    EXPECT_FLOAT_EQ(manager->scenePoints(), 0.0f);
}

// Says which services exist when the advert closes. Each combination must resume whatever is there
// and pass over the rest.
struct ResumeCase {
    bool music;  // a "MusicManager" with music on; false: none at all, or music off
    bool musicOn;
    bool gameScene;  // a "GameManager" with its GameDecider
};

class AdResumeTest : public adstest::AdsFixture,
                     public ::testing::WithParamInterface<ResumeCase> {};

// Follows one advert from its show to the resume, which comes 0.3 s after the close. The checks
// look at 0.2 s, when nothing may have come back yet, and again at about 0.35 s, when all of it
// must have.
TEST_P(AdResumeTest, MusicQuestionAndBannerComeBackAfterTheClose) {
    const ResumeCase c = GetParam();
    engine::AudioSource* music = c.music ? &addMusic(c.musicOn) : nullptr;
    if (c.gameScene) {
        // A game scene's question scheduler without any game: each question asked writes a
        // line.
        shell::MainAppManager::getOrCreate().setLevel(1);
        tw.create("gameboard").addComponent<engine::SpriteRenderer>();
        tw.create("GameManager").addComponent<shell::GameDecider>();
    }
    buildAds();
    tw.stepSeconds(1.5);
    // The scheduler may have asked questions while starting, so the count is taken here and only
    // later ones are compared.
    const int askedAtStart = tw.log().count("GameDecider: ");

    online();
    manager->setRandomSource([](int, int) { return 1; });
    general->interstitialLoaded();
    tw.step();
    // Three scene changes reach the threshold, and the fixed draw of 1 falls in the general band.
    for (int i = 0; i < 3; ++i) sceneOver();
    ASSERT_EQ(general->interstitial()->shows, 1);
    if (music) {
        EXPECT_FALSE(music->isPlaying()) << "stopped while the advert shows";
    }
    EXPECT_FALSE(general->banner()->visible);
    // Points that arrive while the advert shows are still counted: the scene point is seen as 1
    // after the close, and the resume then clears both counters.
    questionOver(2);
    sceneOver();

    general->interstitialClosed();
    tw.step();
    EXPECT_TRUE(tw.log().contains("Ads Closed"));
    EXPECT_FALSE(manager->isAdsReady);
    tw.stepSeconds(0.2);
    if (music) {
        EXPECT_FALSE(music->isPlaying()) << "not before 0.3 s";
    }
    EXPECT_FLOAT_EQ(manager->scenePoints(), 1.0f);
    EXPECT_FALSE(general->banner()->visible);
    tw.stepSeconds(0.15);
    if (music) {
        // With a manager whose music is switched off, the resume must not start it.
        EXPECT_EQ(music->isPlaying(), c.musicOn);
    }
    // The resume asks exactly one new question in a game scene and none elsewhere.
    EXPECT_EQ(tw.log().count("GameDecider: ") - askedAtStart, c.gameScene ? 1 : 0);
    EXPECT_EQ(tw.log().contains("Reset Game"), c.gameScene);
    EXPECT_FLOAT_EQ(manager->scenePoints(), 0.0f);
    EXPECT_FLOAT_EQ(manager->adPoints(), 0.0f);
    EXPECT_TRUE(general->banner()->visible);
}

INSTANTIATE_TEST_SUITE_P(
    Resume, AdResumeTest,
    ::testing::Values(ResumeCase{true, true, true}, ResumeCase{true, false, true},
                      ResumeCase{true, true, false},
                      // Missing services skip only their own step.
                      ResumeCase{false, false, false}, ResumeCase{false, false, true}),
    [](const auto& tp) {
        const ResumeCase& c = tp.param;
        return std::string(c.music ? (c.musicOn ? "MusicOn" : "MusicOff") : "NoMusicManager") +
               (c.gameScene ? "_InAGame" : "_NoGameManager");
    });

// The counts taken before the second object is built must be unchanged afterwards, which shows
// that its adapters made no banners and installed no callbacks.
TEST_F(AdManagerTest, ASecondAdObjectRemovesItselfBeforeItsAdaptersWake) {
    const auto bannersBefore = general->banners().size();
    const auto kidSafeBannersBefore = kidSafe->banners().size();
    const int videoCallbacks = kidSafe->videoRecord().callbackInstalls;
    const engine::Ref<engine::GameObject> second = ads::AdObject::build(tw.world()).ref();
    tw.step();
    // The reference turns empty once its object is gone, so it can be tested after the step.
    EXPECT_FALSE(second) << "removed at the end of its first frame";
    EXPECT_EQ(ads::AdManager::Instance(), manager);
    EXPECT_EQ(general->banners().size(), bannersBefore);
    EXPECT_EQ(kidSafe->banners().size(), kidSafeBannersBefore);
    EXPECT_EQ(kidSafe->videoRecord().callbackInstalls, videoCallbacks);
    // One handler or listener each means the second object added none; a second "QUESTIONOVER"
    // listener would have a question handled twice.
    EXPECT_EQ(ads::AdManager::StartBanners().handlerCount(), 1u);
    EXPECT_EQ(ads::AdManager::ShowSuperAVideo().handlerCount(), 1u);
    EXPECT_EQ(ads::AdmobController::AdsClosed().handlerCount(), 1u);
    EXPECT_EQ(engine::MessageDispatcher::get().listenerCount("QUESTIONOVER"), 1u);

    // The ad object survives scene loads; the one kept is the first.
    tw.world().loadSceneNow("Empty");
    tw.step();
    // Compares the pointer itself, so an ad object rebuilt by the scene load would not pass for
    // the first one.
    EXPECT_EQ(ads::AdManager::Instance(), manager);
}

}  // namespace
