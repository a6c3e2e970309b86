// The ad object at start-up: made with the first scene, listening before the internet probe
// answers, and the same one in every scene after.
#include "ads/AdObject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/ads/AdsFixture.h"
#include "tests/testkit/LocalHttpServer.h"

namespace {

class AdObjectTest : public adstest::AdsFixture {};

TEST_F(AdObjectTest, IsMadeWithTheFirstSceneAndKeptAcrossScenes) {
    // The server is a local of the test, so it answers for as long as the loops below need it.
    testkit::LocalHttpServer server;
    server.route("/", testkit::HttpRoute::ok("fine"));
    // Both settings must be in place before loadScene, because loading the first scene is what
    // makes the ad object. The placement is stored as text and comes out on the adapter as the
    // number 77.
    engine::Config::set("probe.url", server.url("/"));
    engine::Config::set("ads.saVideoPlacement", "77");
    ASSERT_TRUE(tw.loadScene("MenuScreenScene"));
    ads::AdManager* first = ads::AdManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), ads::AdObject::kName);
    EXPECT_NE(first->gameObject().getComponent<ads::AdmobController>(), nullptr);
    auto* superAwesome = first->gameObject().getComponent<ads::SuperAwesomeScript>();
    ASSERT_NE(superAwesome, nullptr);
    EXPECT_EQ(superAwesome->placementIdVideo, 77);

    // The probe's answer reaches both the scheduler and the kid-safe adapter.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The answer arrives in real time while the world moves in frames, so each frame is paired
    // with a short sleep. Running into the 20 s limit just ends the loop; the expectations after
    // it then report the failure.
    while (!first->isNetworkAvail() && std::chrono::steady_clock::now() < limit) {
        tw.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(first->isNetworkAvail());
    EXPECT_TRUE(superAwesome->isNetworkAvail());

    // The list ends with the scene the test began with, so coming back to it must not make a
    // second ad object either. The pointer shows it is the same manager, the count that no other
    // stands beside it.
    for (const char* scene :
         {"LevelScreenScene", "GameScene", "SettingScreen", "MenuScreenScene"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(tw.loadScene(scene));
        tw.step();
        EXPECT_EQ(ads::AdManager::Instance(), first);
        EXPECT_EQ(tw.world().findObjectsOfType<ads::AdManager>().size(), 1u);
        EXPECT_EQ(general->banners().size(), 1u) << "one set of clients";
    }
}

TEST_F(AdObjectTest, ANewVersionIsNotStoredWhenItsDocumentCannotBeCached) {
    testkit::LocalHttpServer server;
    server.route("/ads.json", testkit::HttpRoute::ok(R"({"update": "8",
        "interstitial": {"admob": 5, "saVideo": 6, "saIntertitial": 7},
        "banners": {"admobBanner": true, "saBanner": false}})"));
    engine::Config::set("ads.configUrl", server.url("/ads.json"));
    // The served version "8" differs from the stored "7", so the document is new. The preference
    // must still read "7" at the end: had "8" been stored, it would name a document that is not on
    // disk.
    engine::Preferences::setString(shell::prefs::kJsonVersion, "7");
    // A folder where the cache file belongs: the write cannot put the file in place.
    std::filesystem::create_directories(ads::AdManager::cacheFilePath());
    buildAds();
    // The counter attaches after buildAds has run its one frame, so the wait below ends at the
    // first raise after that frame.
    adstest::EventCounter loads(ads::AdManager::LoadAdmobInterstitual());
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (loads.count == 0 && std::chrono::steady_clock::now() < limit) {
        tw.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(loads.count, 1);
    EXPECT_EQ(engine::Preferences::getString(shell::prefs::kJsonVersion), "7");
    EXPECT_TRUE(tw.log().contains("Ads configuration not cached"));
    // The fetched document still applies to this run.
    EXPECT_EQ(manager->AdmobWeight, 5);
    // The three weights differ (5, 6, 7), so a value read into the wrong field would show.
    EXPECT_EQ(manager->SuperAVideoWeight, 6);
    EXPECT_EQ(manager->SuperAIntertitialWeight, 7);
    EXPECT_EQ(server.hits("/ads.json"), 1);
}

}  // namespace
