// The sticker screen as a child uses it: stickers dragged from the tray onto the book, the
// screen left and opened again, the game started again on the same data folder.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Preferences.h"
#include "shell/drag/DragScript.h"
#include "shell/menus/SceneNames.h"
#include "shell/save/StickerFile.h"
#include "shell/stickers/StickerController.h"
#include "shell/stickers/StickerTemplates.h"
#include "tests/platform/storage/CutWrites.h"
#include "tests/shell/menus/MenuWorld.h"
#include "tests/testkit/FileSizeLimit.h"

namespace menutest {
namespace {

namespace fs = std::filesystem;
using shell::StickerController;

bool near(engine::Vec3 a, engine::Vec2 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

class StickerBookTest : public MenuWorld {
  protected:
    void TearDown() override {
        runs_.clear();
        engine::Screen::setSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
        MenuWorld::TearDown();
    }

    // The world of the run now going on: the fixture's, or the last restart's.
    testkit::TestWorld& run() { return runs_.empty() ? tw : *runs_.back(); }

    void openStickerScreen() {
        ASSERT_TRUE(run().loadScene(shell::scenes::kStickerScene));
        run().step();
    }

    // Quits and starts the game again: a new world whose data folder holds what the last run
    // left in its own, with the preferences read back from there. The last run's scene is
    // closed first, so that its screen's single instances are gone, as with a quit.
    void restart() {
        ASSERT_TRUE(run().loadScene("Empty"));
        const std::string from = run().dataDir();
        runs_.push_back(std::make_unique<testkit::TestWorld>());
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.is_regular_file()) {
                fs::copy_file(entry.path(), run().dataDir() + entry.path().filename().string());
            }
        }
        engine::Preferences::open(run().dataDir());
    }

    // Drags the offered sticker `k` (1 to 4) to `to`; returns its picture index.
    int dropOffered(int k, engine::Vec2 to) {
        engine::GameObject* sticker = run().find("sticker" + std::to_string(k));
        EXPECT_NE(sticker, nullptr) << k;
        if (!sticker) return -1;
        run().drag(sticker->transform().position().xy(), to);
        return sticker->getComponent<shell::DragScript>()->spriteNumber;
    }

    // The stickers on the screen whose centre is at `at`.
    std::vector<engine::GameObject*> stickersAt(engine::Vec2 at) {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* root : run().world().roots()) {
            if (!root->isPendingDestroy() && root->getComponent<shell::DragScript>() &&
                near(root->transform().position(), at)) {
                out.push_back(root);
            }
        }
        return out;
    }
    int stickersOnScreen() {
        int n = 0;
        for (engine::GameObject* root : run().world().roots()) {
            if (!root->isPendingDestroy() && root->getComponent<shell::DragScript>()) ++n;
        }
        return n;
    }
    std::string pictureOf(const engine::GameObject& o) {
        const auto& sprite = o.getComponent<engine::SpriteRenderer>()->sprite();
        return sprite ? sprite->name() : "";
    }

    std::vector<shell::Sticker> fileList() {
        const auto file = shell::StickerFile::load(run().dataDir() + "sticker.dat");
        EXPECT_TRUE(file) << file.error;
        return file ? file.value->stickerList : std::vector<shell::Sticker>{};
    }

    // Both stores hold `places`, in order, with `pictures`; the screen shows each once.
    void expectBook(const std::vector<engine::Vec2>& places, const std::vector<int>& pictures) {
        ASSERT_EQ(engine::Preferences::getInt("numberOfStickers"), static_cast<int>(places.size()));
        const std::vector<shell::Sticker> list = fileList();
        ASSERT_EQ(list.size(), places.size());
        const auto& names = shell::StickerTemplates::pictureNames();
        for (std::size_t i = 0; i < places.size(); ++i) {
            SCOPED_TRACE(i);
            const std::string n = std::to_string(i + 1);
            EXPECT_EQ(engine::Preferences::getInt("savedStickerListNumber" + n), pictures[i]);
            EXPECT_NEAR(engine::Preferences::getFloat("savedSticker" + n + "x"), places[i].x, 1e-3);
            EXPECT_NEAR(engine::Preferences::getFloat("savedSticker" + n + "y"), places[i].y, 1e-3);
            EXPECT_EQ(list[i].name, shell::StickerTemplates::templateName(
                                        names[static_cast<std::size_t>(pictures[i])]));
            EXPECT_NEAR(list[i].locationX, places[i].x, 1e-3);
            EXPECT_NEAR(list[i].locationY, places[i].y, 1e-3);
        }
    }

    // The screen shows the book's stickers, each once, with their pictures, beside the `tray`
    // stickers still on offer.
    void expectShown(const std::vector<engine::Vec2>& places, const std::vector<int>& pictures,
                     int tray = 4) {
        const auto& names = shell::StickerTemplates::pictureNames();
        for (std::size_t i = 0; i < places.size(); ++i) {
            SCOPED_TRACE(i);
            const auto at = stickersAt(places[i]);
            ASSERT_EQ(at.size(), 1u);
            EXPECT_EQ(pictureOf(*at.front()), names[static_cast<std::size_t>(pictures[i])]);
        }
        EXPECT_EQ(stickersOnScreen(), static_cast<int>(places.size()) + tray);
    }

    std::vector<std::unique_ptr<testkit::TestWorld>> runs_;
};

TEST_F(StickerBookTest, ADropOnTheBookIsKeptWhereItWasPutAndShownOnce) {
    openStickerScreen();
    const int picture = dropOffered(2, {1.0f, 1.0f});
    expectBook({{1.0f, 1.0f}}, {picture});
    expectShown({{1.0f, 1.0f}}, {picture}, 3);
    // Placed before, it moves: the same entry, not a second sticker.
    run().drag({1.0f, 1.0f}, {-1.5f, 0.5f});
    expectBook({{-1.5f, 0.5f}}, {picture});
    EXPECT_TRUE(stickersAt({1.0f, 1.0f}).empty());
    // The tray keeps its gap until the screen opens again.
    ASSERT_EQ(stickersAt({-1.5f, 0.5f}).size(), 1u);
    EXPECT_EQ(run().find("sticker2"), stickersAt({-1.5f, 0.5f}).front());

    // Home, and back through the menu's sticker button.
    tapObject("HomeButton");
    ASSERT_EQ(scene(), shell::scenes::kMenuScreen);
    tapObject("StickerButton");
    ASSERT_EQ(scene(), shell::scenes::kStickerScene);
    run().step();
    expectShown({{-1.5f, 0.5f}}, {picture});

    restart();
    openStickerScreen();
    expectShown({{-1.5f, 0.5f}}, {picture});
    expectBook({{-1.5f, 0.5f}}, {picture});
}

// Three stickers of earlier runs, however much of them survived; the new run's first sticker
// becomes the fourth in both stores.
TEST_F(StickerBookTest, ANewRunAddsToTheStickersStoredBefore) {
    const std::vector<engine::Vec2> places = {{-2, 1.5f}, {0, 1}, {2, 0}, {4, -1}};
    struct Survivor {
        const char* name;
        bool preferences;
        bool file;
    };
    for (const Survivor s :
         {Survivor{"both stores", true, true}, Survivor{"only sticker.dat", false, true},
          Survivor{"only the preferences", true, false}}) {
        SCOPED_TRACE(s.name);
        restart();
        engine::Preferences::deleteAll();
        fs::remove(run().dataDir() + "sticker.dat");
        openStickerScreen();
        std::vector<int> pictures;
        for (int k = 1; k <= 3; ++k) {
            pictures.push_back(dropOffered(k, places[static_cast<std::size_t>(k - 1)]));
        }
        expectBook({places.begin(), places.begin() + 3}, pictures);
        if (!s.preferences) engine::Preferences::deleteAll();
        if (!s.file) fs::remove(run().dataDir() + "sticker.dat");

        restart();
        openStickerScreen();
        expectShown({places.begin(), places.begin() + 3}, pictures);
        pictures.push_back(dropOffered(1, places[3]));
        expectBook(places, pictures);

        restart();
        openStickerScreen();
        expectShown(places, pictures);
    }
}

TEST_F(StickerBookTest, AStickerLetGoOffTheBookGoesBackAndNothingIsStored) {
    openStickerScreen();
    const engine::GameObject* home = tw.find("HomeButton");
    ASSERT_NE(home, nullptr);
    const engine::Vec2 onHome = home->getComponent<engine::Collider2D>()->worldCenter().xy();
    const engine::Vec2 offWindow{12.0f, 0.0f};
    const engine::Vec2 inTray{3.5f, -3.3f};  // between two offered stickers
    for (const engine::Vec2 target : {offWindow, onHome, inTray}) {
        SCOPED_TRACE(testing::Message() << target.x << ", " << target.y);
        dropOffered(3, target);
        EXPECT_TRUE(near(tw.find("sticker3")->transform().position(), {2.5f, -3.3f}));
        EXPECT_FALSE(engine::Preferences::hasKey("numberOfStickers"));
        EXPECT_FALSE(fs::exists(tw.dataDir() + "sticker.dat"));
        EXPECT_TRUE(tw.log().contains("sticker not on the book"));
    }
    // One from the book goes back to its place in the book, which stays as it was.
    const int picture = dropOffered(3, {1, 1});
    tw.drag({1, 1}, onHome);
    expectBook({{1, 1}}, {picture});
    expectShown({{1, 1}}, {picture}, 3);
}

// A drop is two writes, the book's (its count and entry together) and the list's; a move the
// same. Cut off after any of them, or with only the list's written, the next start shows what
// was placed, or what was there before: never half a sticker.
TEST_F(StickerBookTest, ADropOrMoveCutShortShowsWhatWasPlacedOrWhatWasThere) {
    struct Cut {
        const char* what;
        int allowed;    // writes that went through
        int resumeAt;   // the first write that went through again
        bool dropKept;  // the next start shows the dropped sticker
        bool moveKept;  // the next start shows the sticker where it was moved to
    };
    const Cut cuts[] = {
        {"before the book's write", 0, INT_MAX, false, false},
        {"after the book's write", 1, INT_MAX, true, true},
        {"after both", 2, INT_MAX, true, true},
        // The book's whole entry is taken before the list's; a new one only the list has counts.
        {"only the list's written", 0, 1, true, false},
    };
    const engine::Vec2 first{-2, 1.5f};
    const engine::Vec2 second{2, 0};
    const engine::Vec2 moved{0, -1};
    for (const bool move : {false, true}) {
        for (const Cut& c : cuts) {
            SCOPED_TRACE(testing::Message() << (move ? "move " : "drop ") << c.what);
            restart();
            engine::Preferences::deleteAll();
            fs::remove(run().dataDir() + "sticker.dat");
            openStickerScreen();
            const int p1 = dropOffered(1, first);
            const int p2 = dropOffered(2, second);
            {
                testkit::CutWrites cut(c.allowed, c.resumeAt);
                if (move) {
                    run().drag(second, moved);
                } else {
                    dropOffered(3, {4, 1});
                }
                EXPECT_EQ(cut.writes(), 2);
            }
            const int p3 = run().find("sticker3")->getComponent<shell::DragScript>()->spriteNumber;
            restart();
            openStickerScreen();
            std::vector<engine::Vec2> places = {first, move && c.moveKept ? moved : second};
            std::vector<int> pictures = {p1, p2};
            if (!move && c.dropKept) {
                places.push_back({4, 1});
                pictures.push_back(p3);
            }
            expectShown(places, pictures);
            expectBook(places, pictures);
        }
    }
}

// With no room left on the disk a drop stores nothing, and the game plays on.
TEST_F(StickerBookTest, ADropOnAFullDiskStoresNothingAndPlayGoesOn) {
    openStickerScreen();
    const int kept = dropOffered(1, {-2, 1});
    int shown = 0;
    {
        testkit::FileSizeLimit full(16);
        shown = dropOffered(2, {2, 0});
        EXPECT_EQ(stickersAt({2, 0}).size(), 1u);
    }
    expectShown({{-2, 1}, {2, 0}}, {kept, shown}, 2);
    restart();
    openStickerScreen();
    expectShown({{-2, 1}}, {kept});
    expectBook({{-2, 1}}, {kept});
}

// Whatever a save cut short, an older build or a damaged file left: a start shows only whole
// stickers (one of the offered pictures, and x, y and z all present and finite), takes the
// book's entry where it is whole and the list's where only that is, ends the stickers at the
// first that is whole in neither, and leaves both stores holding exactly that.
TEST_F(StickerBookTest, AStartShowsOnlyWholeStickers) {
    struct Entry {
        std::optional<int> picture;
        std::optional<float> x, y, z;
    };
    struct Listed {
        const char* name;
        engine::Vec2 at;
    };
    struct Start {
        const char* what;
        int count;
        std::vector<Entry> book;
        std::vector<Listed> list;
        std::vector<engine::Vec2> places;  // what the start keeps and shows
        std::vector<int> pictures;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Entry whole{3, -2, 1, 0};
    const Start starts[] = {
        {"a count alone", 1, {}, {}, {}, {}},
        {"a count and a picture", 1, {{3, {}, {}, {}}}, {}, {}, {}},
        {"no y", 1, {{3, 1.0f, {}, 0.0f}}, {}, {}, {}},
        {"picture 0, never offered", 1, {{0, 1, 1, 0}}, {}, {}, {}},
        {"a picture not in the list", 1, {{9, 1, 1, 0}}, {}, {}, {}},
        {"a position that is not a number", 1, {{3, nan, 1, 0}}, {}, {}, {}},
        {"a count beyond the whole stickers",
         4,
         {whole, {5, 1, 1, {}}, {5, 2, 2, 0}},
         {},
         {{-2, 1}},
         {3}},
        {"a torn book and a whole list",
         1,
         {{3, {}, {}, {}}},
         {{"sticker-heart", {1, 1}}},
         {{1, 1}},
         {4}},
        {"the list whole where the count is",
         2,
         {whole},
         {{"sticker-flower", {-2, 1}}, {"sticker-heart", {1, 1}}},
         {{-2, 1}, {1, 1}},
         {3, 4}},
        {"the book and the list disagree", 1, {whole}, {{"sticker-heart", {1, 1}}}, {{-2, 1}}, {3}},
        {"a list with a torn tail",
         0,
         {},
         {{"sticker-heart", {1, 1}},
          {"sticker-cupcake", {2, 0}},
          {"sticker-nothing", {0, 0}},
          {"sticker-flower", {3, 0}}},
         {{1, 1}, {2, 0}},
         {4, 2}},
        {"a list naming picture 0", 0, {}, {{"star", {1, 1}}}, {}, {}},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.what);
        restart();
        engine::Preferences::deleteAll();
        fs::remove(run().dataDir() + "sticker.dat");
        engine::Preferences::Batch book;
        book.setInt("numberOfStickers", s.count);
        for (std::size_t i = 0; i < s.book.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            const Entry& e = s.book[i];
            if (e.picture) book.setInt("savedStickerListNumber" + n, *e.picture);
            if (e.x) book.setFloat("savedSticker" + n + "x", *e.x);
            if (e.y) book.setFloat("savedSticker" + n + "y", *e.y);
            if (e.z) book.setFloat("savedSticker" + n + "z", *e.z);
        }
        ASSERT_TRUE(book.commit());
        if (!s.list.empty()) {
            shell::StickerData data;
            for (const Listed& l : s.list)
                data.stickerList.push_back({0, l.at.x, l.at.y, 0, l.name});
            ASSERT_TRUE(shell::StickerFile::save(run().dataDir() + "sticker.dat", data));
        }
        openStickerScreen();
        expectShown(s.places, s.pictures);
        if (s.places.empty() && s.list.empty()) {
            EXPECT_EQ(engine::Preferences::getInt("numberOfStickers", -1), 0);
        } else {
            expectBook(s.places, s.pictures);
        }
        // What is left of the stickers that were not whole goes with them.
        const std::string beyond = std::to_string(s.places.size() + 1);
        EXPECT_FALSE(engine::Preferences::hasKey("savedStickerListNumber" + beyond));
        EXPECT_FALSE(engine::Preferences::hasKey("savedSticker" + beyond + "x"));

        restart();
        openStickerScreen();
        expectShown(s.places, s.pictures);
    }
}

// A full book written as the list alone: the start fills in the book in one write.
TEST_F(StickerBookTest, AFullBookTakesNoNewStickerButStillMovesItsOwn) {
    const int full = StickerController::kMaxSavedStickers;
    shell::StickerData data;
    data.stickerList.assign(static_cast<std::size_t>(full),
                            shell::Sticker{0, 1, 0, 0, std::string("sticker-butterfly")});
    ASSERT_TRUE(shell::StickerFile::save(tw.dataDir() + "sticker.dat", data));
    engine::Preferences::setInt("music", 1);  // else the first start stores it too
    {
        testkit::CutWrites count;
        openStickerScreen();
        EXPECT_EQ(count.writes(), 1);
    }
    EXPECT_EQ(engine::Preferences::getInt("numberOfStickers"), full);
    ASSERT_EQ(fileList().size(), static_cast<std::size_t>(full));
    dropOffered(1, {-2, -1});
    EXPECT_TRUE(near(tw.find("sticker1")->transform().position(), {-1.5f, -3.3f}));
    EXPECT_TRUE(stickersAt({-2, -1}).empty());
    EXPECT_EQ(engine::Preferences::getInt("numberOfStickers"), full);
    EXPECT_TRUE(tw.log().contains("sticker book is full"));

    tw.drag({1, 0}, {3, 2});  // the topmost of the stack of stored stickers
    ASSERT_EQ(stickersAt({3, 2}).size(), 1u);
    const auto list = fileList();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(full));
    EXPECT_EQ(engine::Preferences::getInt("numberOfStickers"), full);
    int moved = 0;
    for (int i = 1; i <= full; ++i) {
        const std::string n = std::to_string(i);
        if (engine::Preferences::getFloat("savedSticker" + n + "x") == 3.0f) {
            ++moved;
            EXPECT_FLOAT_EQ(engine::Preferences::getFloat("savedSticker" + n + "y"), 2.0f);
            EXPECT_FLOAT_EQ(list[static_cast<std::size_t>(i - 1)].locationX, 3.0f);
        }
    }
    EXPECT_EQ(moved, 1);
}

TEST_F(StickerBookTest, ADamagedStickerFileIsKeptAsideBeforeItIsReplaced) {
    const std::string file = tw.dataDir() + "sticker.dat";
    const std::string damaged[] = {"not a sticker list", "still not one"};
    for (const std::string& bytes : damaged) {
        std::ofstream(file, std::ios::binary) << bytes;
        openStickerScreen();
        EXPECT_FALSE(fs::exists(file));
        const int picture = dropOffered(4, {2, 1});
        expectBook({{2, 1}}, {picture});
        engine::Preferences::deleteAll();
    }
    for (const auto& [name, bytes] : {std::pair{"sticker.dat.damaged", damaged[0]},
                                      std::pair{"sticker.dat.damaged-2", damaged[1]}}) {
        std::ifstream in(tw.dataDir() + name, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << name;
    }
}

// Every tray circle, the tray and the book lie wholly inside the window.
TEST_F(StickerBookTest, TheTrayAndTheBookAreWhollyInTheWindow) {
    const std::pair<int, int> shapes[] = {{1024, 768}, {1280, 720}, {1280, 1024}, {1920, 1080}};
    for (const auto& [w, h] : shapes) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        engine::Screen::setSize(w, h);
        openStickerScreen();
        run().step();
        const engine::CameraView view = engine::Camera::mainView();
        const engine::Vec3 topLeft = view.screenToWorldPoint({0, 0, 0});
        const engine::Vec3 bottomRight =
            view.screenToWorldPoint({static_cast<float>(w), static_cast<float>(h), 0});
        for (const char* name :
             {"sticker1", "sticker2", "sticker3", "sticker4", "StickerTray", "StickerBoard"}) {
            SCOPED_TRACE(name);
            const engine::GameObject* o = tw.find(name);
            ASSERT_NE(o, nullptr);
            const engine::Bounds b = o->getComponent<engine::SpriteRenderer>()->bounds();
            EXPECT_GE(b.min.x, topLeft.x);
            EXPECT_LE(b.max.x, bottomRight.x);
            EXPECT_GE(b.min.y, bottomRight.y);
            EXPECT_LE(b.max.y, topLeft.y);
        }
    }
}

}  // namespace
}  // namespace menutest
