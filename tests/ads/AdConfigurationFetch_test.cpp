// The advertising configuration's start-up flow against a server on 127.0.0.1: the fetch, the
// version preference, the cache file and what is applied, from every start state.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/Preferences.h"
#include "shell/PreferenceKeys.h"
#include "tests/ads/AdsFixture.h"
#include "tests/testkit/LocalHttpServer.h"

namespace {

using testkit::HttpRoute;

// Version 3: small weights and the kid-safe banner.
const std::string kDocA = R"({"update": "3",
  "interstitial": {"admob": 10, "saVideo": 20, "saIntertitial": 30},
  "banners": {"admobBanner": false, "saBanner": "True"}})";
// Version 3 again, with other values: never picked up while the cached copy exists.
const std::string kDocA2 = R"({"update": "3",
  "interstitial": {"admob": 1, "saVideo": 1, "saIntertitial": 1},
  "banners": {"admobBanner": true, "saBanner": false}})";
// Version 4 with both banners off, which gives the general banner.
const std::string kDocB = R"({"update": 4,
  "interstitial": {"admob": "70", "saVideo": 10.0, "saIntertitial": 10},
  "banners": {"admobBanner": false, "saBanner": false}})";

// The weights stand in the order video, then interstitial, after admob; the brace lists below
// depend on it.
struct Weights {
    int admob, saVideo, saIntertitial;
    bool admobBanner, saBanner;
};
// What the ad object holds when no document is applied. A case that expects these values shows
// that the fetch changed nothing.
const Weights kSceneValues{50, 25, 25, true, false};
const Weights kAppliedA{10, 20, 30, false, true};
// The "70" and 10.0 of kDocB read as 70 and 10, and its two switched-off banners come out as the
// general banner on.
const Weights kAppliedB{70, 10, 10, true, false};

// One start state with its expected end state. The server, its answer, keyBefore and fileBefore
// are set up first; the other members are compared after the run. A file of nullopt means that no
// cache file exists, which is not the same as an empty one.
struct FetchCase {
    const char* name;
    bool server;            // false: nothing listens at the address
    HttpRoute answer;       // what the server answers
    std::string keyBefore;  // the "jsonversion" preference
    std::optional<std::string> fileBefore;
    // Hits counted by the server, so 0 without one. It is 2 when the version matches but the cache
    // file is missing: the first answer gives the version, the second fills the cache.
    int requests;
    std::string keyAfter;
    std::optional<std::string> fileAfter;
    Weights applied;
};

// The brackets are balanced and the text is well formed, so it is not refused as broken syntax.
// Its version "9" differs from the stored "3", so accepting it would show in the preference.
std::string deeplyNested() {
    return R"({"update": "9", "interstitial": )" + std::string(50000, '[') +
           std::string(50000, ']') + "}";
}

// A cached copy is applied only after a good answer with the same version: SameVersionWithCache is
// sent weights of 1/1/1 yet ends with the cached 10/20/30. When the fetch fails or the document is
// refused, the object's own values stay, even with a good cache present, and both preference and
// file keep their old content. The entries copy the documents defined above, so those must stay
// earlier in this file to be initialised first.
const FetchCase kCases[] = {
    {"NoServer", false, {}, "", std::nullopt, 0, "", std::nullopt, kSceneValues},
    {"NoServerKeepsTheCache", false, {}, "3", kDocA, 0, "3", kDocA, kSceneValues},
    {"NotFound", true, HttpRoute::withStatus(404, kDocB), "3", kDocA, 1, "3", kDocA, kSceneValues},
    {"FirstFetch", true, HttpRoute::ok(kDocA), "", std::nullopt, 1, "3", kDocA, kAppliedA},
    {"SameVersionWithCache", true, HttpRoute::ok(kDocA2), "3", kDocA, 1, "3", kDocA, kAppliedA},
    {"SameVersionWithoutCache", true, HttpRoute::ok(kDocA), "3", std::nullopt, 2, "3", kDocA,
     kAppliedA},
    {"NewVersion", true, HttpRoute::ok(kDocB), "3", kDocA, 1, "4", kDocB, kAppliedB},
    {"Malformed", true, HttpRoute::ok("{\"update\": \"5\", "), "3", kDocA, 1, "3", kDocA,
     kSceneValues},
    {"Truncated", true, HttpRoute::ok(kDocB.substr(0, kDocB.size() - 3)), "3", kDocA, 1, "3", kDocA,
     kSceneValues},
    {"DeeplyNested", true, HttpRoute::ok(deeplyNested()), "3", kDocA, 1, "3", kDocA, kSceneValues},
    {"WrongTypes", true,
     HttpRoute::ok(R"({"update": "5", "interstitial": {"admob": true, "saVideo": [1],
       "saIntertitial": {}}, "banners": {"admobBanner": true, "saBanner": true}})"),
     "3", kDocA, 1, "3", kDocA, kSceneValues},
    {"HugeNumbers", true,
     HttpRoute::ok(R"({"update": "5", "interstitial": {"admob": 1e40, "saVideo": 3000000000,
       "saIntertitial": 1}, "banners": {"admobBanner": true, "saBanner": true}})"),
     "3", kDocA, 1, "3", kDocA, kSceneValues},
    {"NoUpdate", true, HttpRoute::ok(R"({"interstitial": {}})"), "", std::nullopt, 1, "",
     std::nullopt, kSceneValues},
    {"TooLarge", true, HttpRoute::large(2 * 1024 * 1024), "3", kDocA, 1, "3", kDocA, kSceneValues},
    // A damaged cache file with an unchanged version: the object's values, the file left alone.
    {"DamagedCache", true, HttpRoute::ok(kDocA), "3", std::string("{garbage"), 1, "3",
     std::string("{garbage"), kSceneValues},
    // The second fetch of a missing cache file that brings a bad document caches nothing.
    {"SameVersionWithoutCacheBadSecond", true, HttpRoute::ok(R"({"update": "3"})"), "3",
     std::nullopt, 1, "3", std::nullopt, kSceneValues},
};

// Gives nullopt when the file can't be opened, so a missing file and an empty one compare as
// different. Binary mode keeps the bytes as they were written.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The TEST_F at the end uses this fixture without a parameter, so it must not call GetParam(), and
// neither may any set-up code added here.
class AdConfigurationFetchTest : public adstest::AdsFixture,
                                 public ::testing::WithParamInterface<FetchCase> {};

TEST_P(AdConfigurationFetchTest, StartState) {
    const FetchCase& c = GetParam();
    testkit::LocalHttpServer server;
    server.route("/ads.json", c.answer);
    engine::Config::set(
        "ads.configUrl",
        c.server ? server.url("/ads.json")
                 : "http://127.0.0.1:" + std::to_string(testkit::LocalHttpServer::closedPort()) +
                       "/ads.json");
    engine::Preferences::setString(shell::prefs::kJsonVersion, c.keyBefore);
    const std::string cache = ads::AdManager::cacheFilePath();
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before buildAds() runs.
    if (c.fileBefore) std::ofstream(cache, std::ios::binary) << *c.fileBefore;

    buildAds();
    // The counters are attached after the ad object is built and before the first step, so they
    // see the events raised while the world runs.
    adstest::EventCounter startBanners(ads::AdManager::StartBanners());
    adstest::EventCounter saBanners(ads::AdManager::SuperAStartBanners());
    adstest::EventCounter loads(ads::AdManager::LoadAdmobInterstitual());
    // The set-up ends with the first interstitial load, 1 s after the document was applied.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The server answers in real time while step() advances the world, so the wait is bounded by
    // the wall clock and sleeps 1 ms a round instead of spinning.
    while (loads.count == 0 && std::chrono::steady_clock::now() < limit) {
        tw.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Fails with 0 when the 20 s ran out. Being an assertion that ends the test, it keeps the
    // checks below from reporting a set-up that never finished.
    ASSERT_EQ(loads.count, 1) << "the set-up ran once";
    // Leaves time for a surplus request or a second banner start to show up in the counts below.
    tw.stepSeconds(2);

    EXPECT_EQ(server.hits("/ads.json"), c.requests);
    EXPECT_EQ(engine::Preferences::getString(shell::prefs::kJsonVersion), c.keyAfter);
    // Compares optionals: a case without a file passes only if none was created, otherwise the
    // content must match byte for byte.
    EXPECT_EQ(readFile(cache), c.fileAfter);
    // No temporary file of the cache's write is left beside it.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(cache).parent_path())) {
        EXPECT_EQ(entry.path().filename().string().find(engine::AtomicFile::kTemporaryInfix),
                  std::string::npos);
    }
    EXPECT_EQ(manager->AdmobWeight, c.applied.admob);
    EXPECT_EQ(manager->SuperAVideoWeight, c.applied.saVideo);
    EXPECT_EQ(manager->SuperAIntertitialWeight, c.applied.saIntertitial);
    EXPECT_EQ(manager->admobBanner, c.applied.admobBanner);
    EXPECT_EQ(manager->saBanner, c.applied.saBanner);
    // One banner is started, the general one whenever it is on.
    EXPECT_EQ(startBanners.count, c.applied.admobBanner ? 1 : 0);
    // The two counts are opposites, so exactly one banner starts. With kAppliedA it is the
    // kid-safe one, with kAppliedB the general one.
    EXPECT_EQ(saBanners.count, c.applied.admobBanner ? 0 : 1);
    EXPECT_EQ(general->banner()->loads.size(), c.applied.admobBanner ? 1u : 0u);
    EXPECT_EQ(kidSafe->banner()->loads.size(), c.applied.admobBanner ? 0u : 1u);
}

// The case name ends the test's name, as in "StartState/NewVersion". GoogleTest needs these names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fetch, AdConfigurationFetchTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdConfigurationFetchTest, WithoutAnAddressTheObjectsValuesApplyAfterOneSecond) {
    buildAds();
    adstest::EventCounter startBanners(ads::AdManager::StartBanners());
    // The two steps stand on either side of the one-second wait: nothing at 0.9 s, started by 1.1
    // s.
    tw.stepSeconds(0.9);
    EXPECT_EQ(startBanners.count, 0);
    tw.stepSeconds(0.2);
    EXPECT_EQ(startBanners.count, 1);
    EXPECT_EQ(general->banner()->loads.size(), 1u);
    EXPECT_EQ(manager->AdmobWeight, 50);
    EXPECT_FALSE(std::filesystem::exists(ads::AdManager::cacheFilePath()));
}

}  // namespace
