/*
 * Runs the cross-promotion panel against a local HTTP server and checks what it downloads, caches,
 * shows and opens. CatalogueServer builds a JSON catalogue and one picture per slot; the fixture
 * points the configuration at it, and each start loads a scene that builds the panel anew. The
 * data folder and the stored version outlive a start, so a second start in the same test meets the
 * cache of the first. Transfers run in real time while retries run in game time, so runUntil and
 * settle wait for the server and stepSeconds moves the retry clock. Route and catalogue changes
 * must come before the start that should see them.
 */
#include "ads/crosspromo/CanvasCrossPromo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ads/crosspromo/CrossPromoPanel.h"
#include "platform/core/Config.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiInputField.h"
#include "platform/render/UiText.h"
#include "platform/storage/Preferences.h"
#include "platform/web/HttpClient.h"
#include "platform/web/ImageDecoder.h"
#include "platform/web/LinkOpener.h"
#include "platform/web/PngEncoder.h"
#include "shell/PreferenceKeys.h"
#include "shell/gate/ParentLock.h"
#include "shell/menus/ScreenBuilder.h"
#include "tests/testkit/LocalHttpServer.h"
#include "tests/testkit/TestWorld.h"

namespace ads {
namespace {

namespace fs = std::filesystem;
using testkit::HttpRoute;

// The key of this app's object in the catalogue. It also begins the names of the cached pictures
// and appears in the log line of a failed download.
constexpr const char* kApp = "learninggame";
constexpr const char* kScene = "CrossPromoTestScene";

// A plain picture of one colour, four bytes to the pixel. It compresses to very little, so even a
// large one stays a small file, and its width is what the tests recognise it by.
std::string png(int width, int height) {
    engine::RgbaImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width * height) * 4, 180);
    std::string error;
    return engine::PngEncoder::encode(image, error).value();
}

// A picture of noise, which compresses hardly at all: its PNG file is about as large as its
// pixels.
std::string noisyPng(int width, int height) {
    engine::RgbaImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width * height) * 4);
    // A fixed start value gives the same noise on each run, so the file size does not vary. It
    // must not be zero, as the shifts and xors below would then yield nothing but zeros.
    std::uint32_t x = 2463534242u;
    for (std::uint8_t& byte : image.rgba) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        byte = static_cast<std::uint8_t>(x);
    }
    std::string error;
    return engine::PngEncoder::encode(image, error).value();
}

// Paths count from 1 while slots count from 0: slot 5 is served at /img/6.png.
std::string imagePath(int k) {
    return "/img/" + std::to_string(k) + ".png";
}

// A file that is missing gives an empty string rather than an error, so it shows up as a failed
// comparison or a failed decode. Binary mode keeps the PNG bytes as they are.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A catalogue server: every slot s is named "n<s>" and served as a (21 + s) x (11 + s) PNG;
// every promotion has a store link. Tests change single entries (raw JSON values) before
// serving.
struct CatalogueServer {
    testkit::LocalHttpServer http;
    // Put into the body as raw JSON, so a test chooses the type too: 7 is a number, while "\"8\""
    // is a string.
    std::string version = "7";
    // Values are raw JSON, so text needs its own quotes. The map is sorted by key, which makes
    // body() give the same text for the same entries; the tests compare the cached file with it.
    std::map<std::string, std::string> entries;
    // Pasted in front of the app's object, so a non-empty value has to end with a comma.
    std::string extra;  // more top-level members

    CatalogueServer() {
        entries["crosspromoOn"] = "true";
        // Slot 0 becomes image1DownloadURL, /img/1.png and a picture of 21 x 11; slot 30 becomes
        // number 31 and 51 x 41. No two slots share a width, so the width tells which slot a
        // picture came from.
        for (int s = 0; s < CrossPromoCatalogue::kSlotCount; ++s) {
            const int k = s + 1;
            entries[std::string(CrossPromoCatalogue::slotNameKey(s))] =
                "\"n" + std::to_string(s) + "\"";
            entries["image" + std::to_string(k) + "DownloadURL"] =
                "\"" + http.url(imagePath(k)) + "\"";
            http.route(imagePath(k), HttpRoute::ok(png(21 + s, 11 + s), "image/png"));
        }
        links({CrossPromoCatalogue::kFeaturedLink});
        for (int j = 0; j < CrossPromoCatalogue::kTileCount; ++j) {
            links({CrossPromoCatalogue::tileLinkNumber(j)});
        }
        // The route holds the body as it was when served. A test that changes an entry or the
        // version has to call serve() again, or the server goes on giving out the old text.
        serve();
    }
    void links(std::initializer_list<int> numbers) {
        for (int n : numbers) {
            entries["image" + std::to_string(n) + "LinkURLGplay"] =
                "\"https://store.example.org/app" + std::to_string(n) + "\"";
        }
    }
    std::string body() const {
        std::string app;
        for (const auto& [key, value] : entries) {
            // The separator goes in front of each entry but the first, since JSON allows no
            // trailing comma.
            app += (app.empty() ? "" : ",\n") + ("\"" + key + "\": " + value);
        }
        // With the defaults this gives {"lastNetworkUpdate": 7, "learninggame": {...}}. The
        // version stands outside the app's object.
        return "{\"lastNetworkUpdate\": " + version + ", " + extra + "\"" + kApp + "\": {" + app +
               "}}";
    }
    void serve() { http.route("/catalogue.json", HttpRoute::ok(body(), "application/json")); }
    std::string url() const { return http.url("/catalogue.json"); }
    // Sums the requests for the slots' pictures, refused ones included. One full download
    // therefore adds exactly kSlotCount.
    int imageHits() const {
        int n = 0;
        for (int k = 1; k <= CrossPromoCatalogue::kSlotCount; ++k) n += http.hits(imagePath(k));
        return n;
    }
};

// Each load of the test scene is a fresh start of the panel, as when the menu opens again.
void registerTestScene() {
    // SetUp runs for each test, but the scene is registered with the World class and not with one
    // world, so once per process is enough.
    static bool done = false;
    if (done) return;
    done = true;
    engine::World::registerScene(kScene, [](engine::World& world) {
        shell::screen::addCamera(world);
        engine::GameObject& canvas = shell::screen::addCanvas(world, "Canvas");
        CrossPromoPanel::build(world, canvas, {70, 700});
    });
}

class CanvasCrossPromoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        registerTestScene();
        // The hook collects the addresses instead of opening them. It captures the fixture, so
        // TearDown has to take it out before the fixture is gone.
        engine::LinkOpener::setHook([this](const std::string& url) { opened.push_back(url); });
        // The address is read from the configuration when the panel starts, so it must be set
        // before startScene. The server is a member and is already running here.
        engine::Config::set("crosspromo.url", server.url());
    }
    void TearDown() override {
        engine::LinkOpener::setHook({});
        engine::Config::reset();
    }

    // Loading the scene builds a new panel, so a test that starts again has to use the newly
    // returned reference. The step gives the panel its first frame.
    CanvasCrossPromo& startScene() {
        EXPECT_TRUE(tw.world().loadSceneNow(kScene));
        tw.step();
        return *tw.find("CrossPromo")->getComponent<CanvasCrossPromo>();
    }

    // Steps frames until `done` holds (or a generous real-time limit passes).
    bool runUntil(const std::function<bool()>& done) {
        // The limit is real time, since it guards against a server that does not answer. The
        // condition is tested before the first step, so one that already holds costs no frame.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            tw.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Lets every transfer under way finish, and the routines see it.
    // (A finished request wakes its routine on the next frame, which may send the next ones.)
    // The frames it steps take no game time, so that the retry schedule the tests step through
    // does not depend on how fast the server answers.
    void settle() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // One idle moment is not enough, because a finished request may lead to new ones a frame
        // later. The count falls back to 0 as soon as a transfer is active, and three idle passes
        // in a row end the wait.
        int quiet = 0;
        while (quiet < 3 && std::chrono::steady_clock::now() < limit) {
            quiet = engine::HttpClient::activeCount() == 0 ? quiet + 1 : 0;
            tw.world().step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    CanvasCrossPromo& startAndWaitReady() {
        CanvasCrossPromo& promo = startScene();
        EXPECT_TRUE(runUntil([&] { return promo.IsReady; }));
        return promo;
    }
    // Walks subfolders too and gives paths relative to the data folder, so a file written into a
    // subfolder appears with a slash in its name.
    std::vector<std::string> dataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(tw.dataDir())) {
            names.push_back(fs::relative(entry.path(), tw.dataDir()).string());
        }
        return names;
    }
    // Slot 0 gives learninggame_n0_v7.png in the data folder. This holds just for slots that still
    // have their default name "n<s>".
    std::string cacheFile(int slot, const std::string& version = "7") const {
        return tw.dataDir() + kApp + "_n" + std::to_string(slot) + "_v" + version + ".png";
    }
    bool buttonShown() {
        // Finds the panel afresh on each call, so it stays right after the scene is loaded again.
        // No panel or no button counts as not shown.
        auto* promo = tw.world().findObjectOfType<CanvasCrossPromo>();
        engine::GameObject* button = promo ? promo->btnReady.get() : nullptr;
        return button && button->activeSelf();
    }

    testkit::TestWorld tw;
    CatalogueServer server;
    std::vector<std::string> opened;
};

TEST_F(CanvasCrossPromoTest, FirstStartDownloadsEveryPictureAndCachesIt) {
    CanvasCrossPromo& promo = startScene();
    // Asked to open before it is ready: filled on the frame after it becomes ready.
    promo.startShowing();
    ASSERT_TRUE(runUntil([&] { return promo.IsReady; }));
    // runUntil stops on the frame that sets IsReady, and the earlier request to open is honoured
    // one frame later.
    EXPECT_FALSE(promo.showing());
    tw.step();
    EXPECT_TRUE(promo.showing());

    EXPECT_EQ(server.http.hits("/catalogue.json"), 1);
    for (int k = 1; k <= CrossPromoCatalogue::kSlotCount; ++k) {
        EXPECT_EQ(server.http.hits(imagePath(k)), 1) << k;
    }
    // The catalogue is cached byte for byte as it was served, and not written out again from the
    // parsed values.
    EXPECT_EQ(readText(tw.dataDir() + "crosspromo.json"), server.body());
    EXPECT_EQ(engine::Preferences::getString(shell::prefs::kJsonVersion), "7");
    for (int s = 0; s < CrossPromoCatalogue::kSlotCount; ++s) {
        const engine::ImageDecodeResult cached =
            engine::ImageDecoder::decode(readText(cacheFile(s)));
        ASSERT_TRUE(cached.ok()) << s << ": " << cached.error;
        EXPECT_EQ(cached.image->width, 21 + s);
    }
    EXPECT_TRUE(buttonShown());

    // The panel shows each slot's picture on its element and the icon names on the tiles.
    EXPECT_EQ(promo.Background->sprite()->pixelWidth(), 21);
    // Widths give the slots: 23 is slot 2. Tile j has its background in slot 7 + 2j and its icon
    // in slot 8 + 2j, so the last tile, 11, takes its icon and name from slot 30.
    EXPECT_EQ(promo.closebtn->sprite()->pixelWidth(), 23);
    EXPECT_EQ(promo.Iconbg.at(0)->sprite()->pixelWidth(), 21 + 7);
    EXPECT_EQ(promo.Icon.at(11)->sprite()->pixelWidth(), 21 + 30);
    EXPECT_EQ(promo.IconName.at(0)->text(), "n8");
    EXPECT_EQ(promo.IconName.at(11)->text(), "n30");
}

TEST_F(CanvasCrossPromoTest, AnUnchangedCatalogueComesFromTheCache) {
    startAndWaitReady();
    const std::string first = server.body();
    server.extra = "\"unread\": 1, ";  // same version, other text
    server.serve();

    CanvasCrossPromo& again = startAndWaitReady();
    // The catalogue is asked for on each start, as its version decides whether the cache may be
    // used; the pictures are what is saved.
    EXPECT_EQ(server.http.hits("/catalogue.json"), 2);
    EXPECT_EQ(server.imageHits(), CrossPromoCatalogue::kSlotCount);  // none downloaded again
    // The version is the same, so the new text is dropped. Both the file and the text in use
    // remain those of the first start.
    EXPECT_EQ(readText(tw.dataDir() + "crosspromo.json"), first);
    EXPECT_EQ(again.JsonString(), first);
    EXPECT_TRUE(buttonShown());
}

TEST_F(CanvasCrossPromoTest, ANewVersionDownloadsAgainAndKeepsTheOldFiles) {
    startAndWaitReady();
    // A string this time, where the first version was a number. Both forms are accepted and come
    // out as plain text.
    server.version = "\"8\"";
    server.serve();
    CanvasCrossPromo& again = startAndWaitReady();
    EXPECT_EQ(again.jsonVersion(), "8");
    EXPECT_EQ(engine::Preferences::getString(shell::prefs::kJsonVersion), "8");
    EXPECT_EQ(readText(tw.dataDir() + "crosspromo.json"), server.body());
    // The version is part of a picture's file name, so version 8 finds none of the files of
    // version 7 and fetches the full set again.
    EXPECT_EQ(server.imageHits(), 2 * CrossPromoCatalogue::kSlotCount);
    for (int s = 0; s < CrossPromoCatalogue::kSlotCount; ++s) {
        EXPECT_TRUE(fs::exists(cacheFile(s, "7"))) << s;
        EXPECT_TRUE(fs::exists(cacheFile(s, "8"))) << s;
    }
}

TEST_F(CanvasCrossPromoTest, WithoutTheServerNothingShowsAndTheCheckBacksOff) {
    startAndWaitReady();
    // The first start has left a complete cache behind, so an empty panel below means that the
    // cache was not used, not that it was lacking.
    server.http.route("/catalogue.json", HttpRoute::withStatus(503));
    CanvasCrossPromo& again = startScene();
    settle();
    EXPECT_EQ(server.http.hits("/catalogue.json"), 2);

    // Tries again after 2, 4, 8, 16 and 32 s, then gives up for this start; the complete cache
    // is not used meanwhile.
    const std::pair<double, int> schedule[] = {{1.9, 2}, {0.2, 3},  {3.9, 3},  {0.2, 4},
                                               {8.0, 5}, {16.0, 6}, {32.0, 7}, {300.0, 7}};
    // Each pair is the game time to add and the total of requests after it. The total stands at 2,
    // one per start. At 1.9 s nothing has happened, 0.2 s more brings the third, and after five
    // retries it stays at 7 however long the wait.
    for (const auto& [seconds, hits] : schedule) {
        tw.stepSeconds(seconds);
        settle();
        EXPECT_EQ(server.http.hits("/catalogue.json"), hits) << "after " << seconds << " s more";
    }
    EXPECT_FALSE(again.IsReady);
    EXPECT_EQ(again.pictureCount(), 0);
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(server.imageHits(), CrossPromoCatalogue::kSlotCount);
}

TEST_F(CanvasCrossPromoTest, OneMissingPictureRetriesOnlyItselfWithAGrowingDelay) {
    // Path 6 is slot 5. The route is replaced before the start, so the first request already
    // fails.
    server.http.route(imagePath(6), HttpRoute::withStatus(404));
    CanvasCrossPromo& promo = startScene();
    settle();
    EXPECT_EQ(promo.pictureCount(), CrossPromoCatalogue::kSlotCount - 1);
    EXPECT_EQ(tw.log().count("HTTP/1.1 404 Not Found " + std::string(kApp) + " " +
                             server.http.url(imagePath(6))),
              1);
    EXPECT_EQ(server.http.hits(imagePath(6)), 1);
    // The steps bracket the first wait: nothing new at 1.9 s, the second request by 2.1 s. It
    // fails too, so the next wait is 4 s.
    tw.stepSeconds(1.9);
    settle();
    EXPECT_EQ(server.http.hits(imagePath(6)), 1);
    tw.stepSeconds(0.2);
    settle();
    EXPECT_EQ(server.http.hits(imagePath(6)), 2);
    EXPECT_FALSE(promo.IsReady);
    EXPECT_FALSE(buttonShown());

    // The size that slot 5 has by default, 21 + 5 by 11 + 5. The panel becomes ready as soon as
    // this last picture is there, without a new start.
    server.http.route(imagePath(6), HttpRoute::ok(png(26, 16), "image/png"));
    tw.stepSeconds(4.1);
    settle();
    EXPECT_EQ(server.http.hits(imagePath(6)), 3);
    EXPECT_TRUE(promo.IsReady);
    EXPECT_TRUE(buttonShown());
    // No other picture was fetched again, and the catalogue only once.
    EXPECT_EQ(server.imageHits(), CrossPromoCatalogue::kSlotCount + 2);
    EXPECT_EQ(server.http.hits("/catalogue.json"), 1);
}

TEST_F(CanvasCrossPromoTest, AHostileCatalogueStaysInsideTheDataFolder) {
    // The version and the slot names become parts of file names. These hold parent folders, an
    // absolute path, separators of both kinds and 2000 characters, each of which would break the
    // file name if it were used as it stands.
    server.version = "\"../../up\"";
    server.entries["image1Background"] = "\"../../../escape\"";
    server.entries["image2Header"] = "\"/tmp/evil\"";
    server.entries["image3CloseButton"] = "\"" + std::string(2000, 'x') + "\"";
    server.entries["image8GameBg"] = "\"sub/dir\\\\name\"";
    server.serve();
    // Not a picture, a header claiming a huge one, a real one beyond the side cap, a real one
    // beyond the size cap.
    server.http.route(imagePath(4), HttpRoute::ok("<html>not a picture</html>", "image/png"));
    // The bytes contain zeros, so the length has to be given; a string made from the literal alone
    // would end at the first zero.
    server.http.route(
        imagePath(5),
        HttpRoute::ok(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\x01\x86\xa0\0\x01\x86\xa0"
                                  "\x08\x06\0\0\0CRC!",
                                  33) +
                          std::string(64, '\0'),
                      "image/png"));
    // One pixel wider than allowed and very small otherwise, so the side cap is what refuses it.
    server.http.route(imagePath(6), HttpRoute::ok(png(CanvasCrossPromo::kMaxImageSide + 1, 2)));
    const std::string overSize = noisyPng(800, 800);
    // These two checks make sure that the picture tests the right rule: its file is over the size
    // cap, while it decodes within the side cap. If either failed, a refusal below would prove
    // nothing about the size.
    ASSERT_GT(overSize.size(), CanvasCrossPromo::kMaxImageBytes);
    ASSERT_TRUE(engine::ImageDecoder::decode(overSize, CanvasCrossPromo::kMaxImageSide,
                                             CanvasCrossPromo::kMaxImageSide)
                    .ok());
    server.http.route(imagePath(7), HttpRoute::ok(overSize, "image/png"));

    CanvasCrossPromo& promo = startScene();
    settle();
    // Slots 3 to 6 are the paths 4 to 7 that were replaced above. The slots with the odd names are
    // not among them and do get their pictures.
    for (int s : {3, 4, 5, 6}) EXPECT_EQ(promo.picture(s), nullptr) << s;
    EXPECT_EQ(promo.pictureCount(), CrossPromoCatalogue::kSlotCount - 4);
    EXPECT_FALSE(promo.IsReady);

    // Every file is directly in the data folder, with a safe name; the refused pictures have
    // none.
    int pictures = 0;
    for (const std::string& name : dataFiles()) {
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        EXPECT_LE(name.size(), CrossPromoCatalogue::kMaxFileNameLength) << name;
        if (name.ends_with(".png")) ++pictures;
    }
    EXPECT_EQ(pictures, CrossPromoCatalogue::kSlotCount - 4);
    // The data folder's path ends with a separator, so the first parent_path takes off just that
    // and the second gives the folder around it.
    const fs::path outside = fs::path(tw.dataDir()).parent_path().parent_path();
    EXPECT_FALSE(fs::exists(outside / "escape"));
    for (const auto& entry : fs::directory_iterator(outside)) {
        EXPECT_EQ(entry.path().filename().string().find("escape"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists("/tmp/evil_v.._.._up.png"));

    // The refused pictures are tried again a bounded number of times, never in a loop.
    for (int i = 0; i < 40; ++i) {
        // Forty rounds of 5 s make 200 s of game time. Settling in each round lets a refused try
        // finish, so that its next wait can begin.
        tw.stepSeconds(5.0);
        settle();
    }
    for (int k : {4, 5, 6, 7}) {
        // The first try counts as one of the attempts. Exactly this number also shows that the
        // tries did not stop early.
        EXPECT_EQ(server.http.hits(imagePath(k)), CanvasCrossPromo::kMaxAttempts) << k;
    }
    EXPECT_EQ(server.http.hits("/catalogue.json"), 1);
}

TEST_F(CanvasCrossPromoTest, ThePicturesStayWithinTheirBudgetAndThePanelShowsWhatFits) {
    // Three legal pictures of the largest size: two fit the budget beside the small ones.
    const std::string large = png(CanvasCrossPromo::kMaxImageSide, CanvasCrossPromo::kMaxImageSide);
    // The large pictures sit at the start, in the middle and at the end of the slots, so the
    // budget is not tested at one end alone.
    const int largeSlots[] = {0, 5, 30};
    for (int s : largeSlots) server.http.route(imagePath(s + 1), HttpRoute::ok(large, "image/png"));
    const std::string leftOut = "left out: the panel's pictures would take more than 16 MiB";

    for (int start = 0; start < 2; ++start) {  // downloaded, then from the cache
        SCOPED_TRACE(start == 0 ? "downloaded" : "cached");
        // A new capture for each round, so the message is expected once per start and not once in
        // total.
        const engine::LogCapture log;
        CanvasCrossPromo& promo = startAndWaitReady();
        settle();
        EXPECT_EQ(promo.pictureCount(), CrossPromoCatalogue::kSlotCount - 1);
        EXPECT_LE(promo.pictureBytes(), CanvasCrossPromo::kPictureBudgetBytes);
        int missing = 0;
        // Which of the three is left out is not fixed here, as it can depend on the order in which
        // downloads finish. The test therefore counts the missing ones.
        for (int s : largeSlots) missing += promo.picture(s) == nullptr ? 1 : 0;
        EXPECT_EQ(missing, 1);
        EXPECT_EQ(log.count(leftOut), 1);
        EXPECT_TRUE(buttonShown());
        promo.startShowing();
        tw.step();
        EXPECT_TRUE(promo.showing());
        // The total stays the same over both starts, so the picture that was left out is not
        // fetched again either. It also does not keep the panel from becoming ready.
        EXPECT_EQ(server.imageHits(), CrossPromoCatalogue::kSlotCount);  // each fetched once
    }
}

TEST_F(CanvasCrossPromoTest, ADamagedCachedPictureIsDownloadedAgain) {
    startAndWaitReady();
    // The stream is a temporary and closes at the end of this statement, so the damaged bytes are
    // on disk before the next start reads them.
    std::ofstream(cacheFile(0), std::ios::binary | std::ios::trunc) << "damaged";
    CanvasCrossPromo& again = startAndWaitReady();
    // The version has not changed, so the other pictures come from the cache. The one that does
    // not decode is fetched a second time and its file replaced.
    EXPECT_EQ(server.http.hits(imagePath(1)), 2);
    EXPECT_EQ(server.imageHits(), CrossPromoCatalogue::kSlotCount + 1);
    EXPECT_TRUE(engine::ImageDecoder::decode(readText(cacheFile(0))).ok());
    EXPECT_EQ(again.picture(0)->pixelWidth(), 21);
}

TEST_F(CanvasCrossPromoTest, ATileOpensItsLinkOnlyAfterTheGate) {
    // Tile j takes its link from number 9 + 2j, so 11, 13, 15 and 17 belong to Tile1 to Tile4.
    // Three get links that are not web links and the fourth gets none.
    server.entries["image11LinkURLGplay"] = "\"javascript:alert(1)\"";
    server.entries["image13LinkURLGplay"] = "\"mailto:someone@example.org\"";
    server.entries["image15LinkURLGplay"] = "\"file:///etc/passwd\"";
    server.entries.erase("image17LinkURLGplay");
    server.serve();
    startAndWaitReady();
    tw.step();
    ASSERT_TRUE(buttonShown());
    tw.tap(*tw.find("MoreAppsButton"));
    // tw.find gives nothing for the panel once it is closed, as the end of the test shows, so
    // finding it here means that the button opened it.
    ASSERT_NE(tw.find("CrossPromoPanel"), nullptr);

    auto* lock = tw.find("ParentGate")->getComponent<shell::ParentLock>();
    // Types a year into the gate and confirms it. The assertion inside leaves the lambda and not
    // the test, and it marks a case where no gate came up.
    auto answerGate = [&](const std::string& year) {
        ASSERT_NE(tw.find("ParentGatePanel"), nullptr) << "the gate is not asking";
        tw.find("YearInput")->getComponent<engine::UiInputField>()->setText(year);
        tw.tap(*tw.find("ConfirmButton"));
        tw.stepSeconds(1.0);  // a refused year shakes the panel, then hides it
    };

    tw.clearMessages();
    tw.tap(*tw.find("Tile0"));
    ASSERT_EQ(tw.messages("PARENTGATE").size(), 1u);
    EXPECT_EQ(tw.messages("PARENTGATE").front().payload,
              engine::Payload(std::string("CROSSPROMO")));
    EXPECT_TRUE(opened.empty());
    // The year after validYear is refused. validYear itself and oldestYear are accepted further
    // down, so both ends of the accepted range are tried.
    answerGate(std::to_string(lock->validYear + 1));
    EXPECT_TRUE(opened.empty());
    // While a web link waits for the gate, an "OnGoToLink" that does not come from the gate
    // opens nothing.
    engine::GameObject& stranger = tw.create("Stranger");
    // The panel goes by the sender: one message comes from another object and one from nobody, and
    // neither opens the link.
    engine::MessageDispatcher::get().send("OnGoToLink", 0, &stranger);
    engine::MessageDispatcher::get().send("OnGoToLink", 0);
    EXPECT_TRUE(opened.empty());

    // The refused answer closed the gate, so the tile has to be tapped again to be asked anew.
    tw.tap(*tw.find("Tile0"));
    answerGate(std::to_string(lock->validYear));
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.org/app9"});

    // The featured app's download button.
    tw.tap(*tw.find("MainDownLoadBtn"));
    answerGate(std::to_string(lock->oldestYear));
    // The featured app has link number 4, so its button leads to app4.
    EXPECT_EQ(opened.back(), "https://store.example.org/app4");

    // Links that are not web links, or missing, ask no gate and open nothing.
    tw.clearMessages();
    for (const char* tile : {"Tile1", "Tile2", "Tile3", "Tile4"}) tw.tap(*tw.find(tile));
    EXPECT_TRUE(tw.messages("PARENTGATE").empty());
    // Still the two addresses opened after a right answer, so the four taps added none.
    EXPECT_EQ(opened.size(), 2u);

    // The close button hides the panel.
    tw.tap(*tw.find("CloseButton"));
    EXPECT_EQ(tw.find("CrossPromoPanel"), nullptr);
}

TEST_F(CanvasCrossPromoTest, TileNamesStayOnTheirTiles) {
    // Entries 9, 11, 13 and 15 are the names of tiles 0 to 3. The other tiles keep short default
    // names such as "n16".
    server.entries["image9app2"] = "\"Counting Bears\"";
    server.entries["image11app3"] = "\"The Very Long Name Of A Wonderful App For Kids\"";
    // The escapes are read by the JSON parser, which yields a real line break and a control
    // character. On the tile the break becomes a space and the control character is gone: "Two
    // lines".
    server.entries["image13app4"] = "\"Two\\nlines\\u0007\"";
    server.entries["image15app5"] =
        "\"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
        "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
        "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\"";
    server.serve();
    CanvasCrossPromo& promo = startAndWaitReady();
    promo.startShowing();
    tw.step();
    for (int j = 0; j < CrossPromoCatalogue::kTileCount; ++j) {
        EXPECT_LE(promo.IconName.at(j)->width(), 146.0f) << promo.IconName.at(j)->text();
    }
    EXPECT_EQ(promo.IconName.at(0)->text(), "Counting Bears");
    EXPECT_EQ(promo.IconName.at(2)->text(), "Two lines");
    const std::string cut = promo.IconName.at(1)->text();
    EXPECT_TRUE(cut.starts_with("The Very")) << cut;
    EXPECT_TRUE(cut.ends_with("\u2026")) << cut;
    // Cut between whole characters: "\u00e9" is two bytes.
    std::string accents = promo.IconName.at(3)->text();
    // The ellipsis takes three bytes in UTF-8. With it removed, the rest must be whole two-byte
    // letters; a cut inside one would leave an odd number of bytes.
    if (accents.ends_with("\u2026")) accents.resize(accents.size() - 3);
    ASSERT_FALSE(accents.empty());
    ASSERT_EQ(accents.size() % 2, 0u) << accents;
    for (std::size_t i = 0; i < accents.size(); i += 2) EXPECT_EQ(accents.substr(i, 2), "\u00e9");
}

TEST_F(CanvasCrossPromoTest, LeavingTheSceneStopsItsDownloads) {
    for (int k = 1; k <= CrossPromoCatalogue::kSlotCount; ++k) {
        HttpRoute slow = HttpRoute::ok(png(30, 30), "image/png");
        slow.delay = std::chrono::milliseconds(400);
        server.http.route(imagePath(k), slow);
    }
    startScene();
    // Waits until the server has received the requests for the whole set. It holds each answer
    // back for 400 ms, so the scene is left while transfers are still open.
    ASSERT_TRUE(runUntil([&] { return server.imageHits() == CrossPromoCatalogue::kSlotCount; }));
    engine::World::registerScene("CrossPromoEmptyScene", [](engine::World&) {});
    ASSERT_TRUE(tw.world().loadSceneNow("CrossPromoEmptyScene"));
    // Twice the server's delay, so a download that had gone on after the scene was left would be
    // finished and stored by the time of the checks.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    while (std::chrono::steady_clock::now() < until) {
        tw.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(engine::HttpClient::activeCount(), 0);
    // The server itself saw connections dropped, so transfers were cut off and not merely ignored
    // on arrival.
    EXPECT_GT(server.http.abandoned(), 0);
    for (const std::string& name : dataFiles()) EXPECT_FALSE(name.ends_with(".png")) << name;
}

struct SwitchCase {
    // Raw JSON, so true and "true" in quotes are different cases.
    const char* value;
    bool buttonShown;
};

TEST_F(CanvasCrossPromoTest, OnlyTheSwitchTrueOffersThePanel) {
    // The JSON value true and the text "True" offer the panel. The text in lower case and the
    // number 1 do not, so the comparison is exact.
    const SwitchCase cases[] = {
        {"true", true}, {"\"True\"", true}, {"false", false}, {"\"true\"", false}, {"1", false}};
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Each round needs a version of its own, or the cached catalogue would be used and the
        // changed switch would not be seen. The hits grow by one per start, which gives 10, 11, 12
        // and so on.
        server.version = std::to_string(server.http.hits("/catalogue.json") + 10);
        server.entries["crosspromoOn"] = c.value;
        server.serve();
        CanvasCrossPromo& promo = startAndWaitReady();
        tw.step();
        EXPECT_EQ(buttonShown(), c.buttonShown);
        // A switch that is off hides the button but does not stop the loading: the pictures come
        // in and the panel becomes ready all the same.
        EXPECT_TRUE(promo.IsReady);
    }

    // Without the switch no picture is loaded at all.
    server.version = "99";
    // A missing switch is treated differently from one that is off: the catalogue is read, but no
    // picture is asked for.
    server.entries.erase("crosspromoOn");
    server.serve();
    const int before = server.imageHits();
    CanvasCrossPromo& promo = startScene();
    settle();
    EXPECT_EQ(server.imageHits(), before);
    EXPECT_EQ(promo.pictureCount(), 0);
    EXPECT_FALSE(buttonShown());
}

TEST_F(CanvasCrossPromoTest, WithoutAnAddressNothingIsFetched) {
    engine::Config::set("crosspromo.url", "");
    CanvasCrossPromo& promo = startScene();
    settle();
    // Long enough for the first waits of 2 and 4 s, so a request that came as a retry would be
    // counted too.
    tw.stepSeconds(10);
    EXPECT_EQ(server.http.totalHits(), 0);
    EXPECT_FALSE(promo.IsReady);
    EXPECT_FALSE(buttonShown());
}

TEST(CanvasCrossPromoRetryTest, TheDelayDoublesUpToItsCap) {
    // The delay for index i is 2 s doubled i times. Index 4 gives 32, and index 5 would give 64
    // but is held at 60.
    const float expected[] = {2, 4, 8, 16, 32, 60, 60, 60};
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        EXPECT_FLOAT_EQ(CanvasCrossPromo::retryDelaySeconds(i), expected[i]) << i;
    }
    // Doubling a thousand times is far beyond what a float can hold, so the cap has to apply for
    // large counts as well.
    EXPECT_FLOAT_EQ(CanvasCrossPromo::retryDelaySeconds(1000), 60);
}

}  // namespace
}  // namespace ads
