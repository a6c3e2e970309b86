// The general network's adapter: its banner and interstitial flows over the scripted client.
#include "ads/AdmobController.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ads/AdsFixture.h"

namespace {

using adstest::EventCounter;

// The unit ids are set before any test builds the ad object, since the banner is made with its id
// in the first frame. The base class resets the configuration after each test.
class AdmobControllerTest : public adstest::AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        engine::Config::set("ads.admobBannerId", "unit-banner");
        engine::Config::set("ads.admobInterstitialId", "unit-interstitial");
    }
    // Built and past the set-up with the object's values (general banner).
    void buildAndSetUp() {
        // buildAds runs a single frame; another 1.2 s takes the scheduler past its set-up. By then
        // the banner has been loaded and shown once, and the interstitial has been loaded twice.
        buildAds();
        tw.stepSeconds(1.2);
    }
    // Counts interstitial requests, not banner ones. The cast to int lets tests subtract an
    // earlier count without unsigned arithmetic.
    int loads() const { return static_cast<int>(general->interstitial()->loads.size()); }
};

TEST_F(AdmobControllerTest, BannerShowsBeforeItsFirstLoadAndAgainAtEveryLoad) {
    buildAds();
    // The first frame already makes the banner view with its id, size and position; loading and
    // showing wait for the scheduler.
    const auto* banner = general->banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->unitId, "unit-banner");
    EXPECT_EQ(banner->size, engine::ads::BannerSize::Smart);
    EXPECT_EQ(banner->position, engine::ads::BannerPosition::Bottom);
    EXPECT_TRUE(banner->loads.empty()) << "loaded only when the scheduler says so";
    EXPECT_EQ(banner->shows, 0);

    tw.stepSeconds(1.2);
    EXPECT_EQ(banner->shows, 1);
    EXPECT_EQ(banner->loads.size(), 1u);
    EXPECT_TRUE(admob->canStartBanner());

    // The scripted client's event is followed by a step, which gives the adapter a frame to handle
    // it. The second show comes from this load, on top of the one at set-up.
    general->bannerLoaded();
    tw.step();
    EXPECT_EQ(banner->shows, 2);
    // A load that arrives while hidden for an advert shows the view again.
    admob->OnTempHideBanner();
    EXPECT_FALSE(banner->visible);
    general->bannerLoaded();
    tw.step();
    EXPECT_EQ(banner->shows, 3);
    EXPECT_TRUE(banner->visible);
}

TEST_F(AdmobControllerTest, EveryRequestAsksForGeneralAudienceContent) {
    buildAndSetUp();
    // After set-up the counts stand at two interstitial loads and one banner load. These two
    // direct calls together add one of each, which gives the 3 and the 2 expected below.
    admob->HandleLoadAdmobInterstitual();
    admob->HandleInitAds();
    ASSERT_EQ(loads(), 3) << "set-up, the scheduler's first load, and one more";
    EXPECT_EQ(general->interstitial()->unitId, "unit-interstitial");
    for (const auto& request : general->interstitial()->loads) {
        // Exactly one extra is required, so a request carrying anything beside the rating fails as
        // well as one without it.
        ASSERT_EQ(request.extras.size(), 1u);
        EXPECT_EQ(request.extra("max_ad_content_rating"), "G");
    }
    ASSERT_EQ(general->banner()->loads.size(), 2u);
    for (const auto& request : general->banner()->loads) {
        ASSERT_EQ(request.extras.size(), 1u);
        EXPECT_EQ(request.extra("max_ad_content_rating"), "G");
    }
}

TEST_F(AdmobControllerTest, AFailedBannerLetsTheKidSafeBannerStandIn) {
    buildAndSetUp();
    // Attached after the set-up, so that the count holds just the failure fired below.
    EventCounter failed(ads::AdmobController::BannerNotLoaded());
    ASSERT_NE(kidSafe->banner(), nullptr);
    EXPECT_TRUE(kidSafe->banner()->loads.empty());

    general->bannerFailed("no fill");
    tw.step();
    EXPECT_EQ(failed.count, 1);
    EXPECT_TRUE(tw.log().contains("Banner Failed to load: no fill"));
    // The kid-safe banner was made at start but not loaded; the general banner's failure is what
    // makes it load, with its own placement.
    ASSERT_EQ(kidSafe->banner()->loads.size(), 1u);
    EXPECT_EQ(kidSafe->banner()->loads.front(), superA->placementIdBanner);
    EXPECT_TRUE(manager->admobBanner) << "kept on";
    EXPECT_EQ(general->banner()->loads.size(), 1u) << "not loaded again";
}

TEST_F(AdmobControllerTest, ShowWithoutAnAdvertAsksForOneAndFallsBack) {
    buildAndSetUp();
    // The kid-safe adapter loads full-screen adverts only while online, so without this the two
    // loads expected at the end would not happen.
    online();
    EventCounter notLoaded(ads::AdmobController::InterstitualNotLoaded());
    // The checks compare against counts taken here, since the set-up has already made interstitial
    // loads of its own.
    const int before = loads();
    const auto videoLoads = kidSafe->videoRecord().loads.size();
    const auto saLoads = kidSafe->interstitialRecord().loads.size();

    // No frame is stepped between this raise and the checks, so the whole chain runs inside it:
    // the general advert is missing, the kid-safe video is tried, then the kid-safe interstitial.
    ads::AdManager::ShowAdmobInterstitual().raise();
    EXPECT_EQ(loads() - before, 1);
    EXPECT_EQ(general->interstitial()->shows, 0);
    EXPECT_EQ(notLoaded.count, 1);
    EXPECT_TRUE(tw.log().contains("No Ad Loaded "));
    // The kid-safe video is tried, then its interstitial; both have nothing, both are loaded.
    EXPECT_TRUE(tw.log().contains("Fail Show SA Video"));
    EXPECT_TRUE(tw.log().contains("Fail Show SA Interstitial"));
    EXPECT_EQ(kidSafe->videoRecord().loads.size() - videoLoads, 1u);
    EXPECT_EQ(kidSafe->interstitialRecord().loads.size() - saLoads, 1u);
}

// The parameter says whether the music setting is on, so the same show is run once over playing
// and once over silent music.
class AdmobShowTest : public AdmobControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AdmobShowTest, ShowStopsTheMusicWhenOnAndReloadsThreeSecondsLater) {
    const bool musicOn = GetParam();
    // The music object comes first because its service reads the stored setting when it starts.
    // The frames run by buildAndSetUp then start the source or leave it silent, which the next
    // check confirms.
    engine::AudioSource& music = addMusic(musicOn);
    buildAndSetUp();
    EXPECT_EQ(music.isPlaying(), musicOn);

    general->interstitialLoaded();
    tw.step();
    ASSERT_TRUE(admob->admobInterstitualReceived);
    const int before = loads();
    ads::AdManager::ShowAdmobInterstitual().raise();
    EXPECT_EQ(general->interstitial()->shows, 1);
    EXPECT_FALSE(admob->admobInterstitualReceived);
    EXPECT_FALSE(music.isPlaying());
    // The source is stopped but musicStatus keeps the setting, so a pause for an advert stays
    // distinct from music switched off.
    EXPECT_EQ(tw.find("MusicManager")->getComponent<shell::MusicManager>()->musicStatus, musicOn);
    const auto shown = tw.messages("ADMOBINTERSTITIALSHOWN");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().payload, engine::Payload(1));

    // The two steps bracket the delay: nothing at 2.9 s, one load by 3.1 s.
    tw.stepSeconds(2.9);
    EXPECT_EQ(loads(), before);
    tw.stepSeconds(0.2);
    EXPECT_EQ(loads(), before + 1);
    EXPECT_FALSE(music.isPlaying()) << "the scheduler brings it back, after the close";
}

INSTANTIATE_TEST_SUITE_P(Music, AdmobShowTest, ::testing::Bool(),
                         [](const auto& tp) { return tp.param ? "MusicOn" : "MusicOff"; });

TEST_F(AdmobControllerTest, AnAdvertLoadedWhileOneShowsIsDroppedAtTheClose) {
    buildAndSetUp();
    EventCounter closed(ads::AdmobController::AdsClosed());
    general->interstitialLoaded();
    tw.step();
    ads::AdManager::ShowAdmobInterstitual().raise();
    tw.stepSeconds(3.1);  // the reload after the show
    general->interstitialLoaded();
    tw.step();
    EXPECT_TRUE(admob->admobInterstitualReceived);
    // One flag stands for a loaded interstitial, whichever advert set it. The close clears it, so
    // the advert that arrived during the show is given up too.
    general->interstitialClosed();
    tw.step();
    EXPECT_EQ(closed.count, 1);
    EXPECT_TRUE(tw.log().contains("OnClose Ads"));
    EXPECT_FALSE(admob->admobInterstitualReceived);

    // A failed load clears the flag and asks for nothing more.
    general->interstitialLoaded();
    tw.step();
    // The 10 s below are well past the 3 s reload that follows a show, so a delayed request would
    // be counted too.
    const int before = loads();
    general->interstitialFailed("timeout");
    tw.stepSeconds(10);
    EXPECT_FALSE(admob->admobInterstitualReceived);
    EXPECT_TRUE(tw.log().contains("Interstitial Failed to load: timeout"));
    EXPECT_EQ(loads(), before);
}

TEST_F(AdmobControllerTest, WithTheKidSafeBannerTheGeneralViewIsNeverLoadedOrShown) {
    buildAds();
    // The switches are changed after the first frame but before the scheduler starts the banners,
    // so the set-up goes by these values.
    manager->admobBanner = false;
    manager->saBanner = true;
    tw.stepSeconds(1.2);
    EXPECT_TRUE(tw.log().contains("Admanager SA Start Banners"));
    EXPECT_EQ(general->banners().size(), 1u) << "made all the same";
    EXPECT_TRUE(general->banner()->loads.empty());
    EXPECT_EQ(general->banner()->shows, 0);
    EXPECT_EQ(kidSafe->banner()->loads.size(), 1u);
    EXPECT_EQ(loads(), 2) << "the interstitial loads as ever";
}

TEST_F(AdmobControllerTest, NothingReachesTheAdaptersOnceTheirObjectIsGone) {
    buildAndSetUp();
    online();
    // The object is gone only after the next frame, so the step must come before the checks.
    tw.world().destroy(*object);
    tw.step();
    EXPECT_TRUE(general->banner()->destroyed);
    EXPECT_TRUE(general->interstitial()->destroyed);
    EXPECT_FALSE(kidSafe->videoRecord().callback);
    EXPECT_FALSE(kidSafe->interstitialRecord().callback);
    EXPECT_TRUE(kidSafe->banner()->destroyed);
    // These events are static and outlive the ad object. A handler left attached would call into a
    // destroyed component at the next raise, and would answer beside the new adapters in a later
    // test.
    for (auto* event :
         {&ads::AdManager::InitAds(), &ads::AdManager::StartBanners(),
          &ads::AdManager::LoadAdmobInterstitual(), &ads::AdManager::ShowAdmobInterstitual(),
          &ads::AdManager::SuperAStartBanners(), &ads::AdManager::ShowSuperAVideo(),
          &ads::AdManager::ShowSuperAInterstitual(), &ads::AdManager::LoadSuperAVideo(),
          &ads::AdManager::LoadSuperAInterstitual(), &ads::AdmobController::AdsClosed(),
          &ads::SuperAwesomeScript::AdsClosed()}) {
        EXPECT_EQ(event->handlerCount(), 0u);
    }
    // Late client events must go unheard, which shows in two ways: the log gains no line, and no
    // notification is left waiting for a frame to deliver it.
    const std::size_t lines = tw.log().lines().size();
    general->bannerLoaded();
    general->interstitialClosed();
    kidSafe->videoEvent(3, engine::ads::KidSafeEvent::adClosed);
    kidSafe->interstitialEvent(2, engine::ads::KidSafeEvent::adLoaded);
    tw.stepSeconds(1);
    EXPECT_EQ(tw.log().lines().size(), lines);
    EXPECT_EQ(engine::ads::AdNotifications::pendingCount(), 0);
}

}  // namespace
