/*
 * Checks the sticker screen against both of its stores: the numbered Preferences keys, read when
 * the controller starts and extended by newSaveSticker, and the list in sticker.dat, handled by
 * saveSticker, save and load. The usual path is to store data, call controller(), which steps the
 * world so that the component starts, and then look at the scene, the stores or the log. Whatever
 * the start should read has to be stored before controller() is called. The last two tests turn to
 * the player record of KeySettings and the dragging done by DragScript.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Preferences.h"
#include "shell/GameRegistry.h"
#include "shell/QuestionGame.h"
#include "shell/drag/DragScript.h"
#include "shell/drag/PunctuationDropTarget.h"
#include "shell/save/StickerFile.h"
#include "shell/stickers/KeySettings.h"
#include "shell/stickers/StickerController.h"
#include "shell/stickers/StickerTemplates.h"
#include "tests/shell/menus/MenuWorld.h"

namespace menutest {
namespace {

using shell::StickerController;

class StickersTest : public MenuWorld {
  protected:
    void SetUp() override {
        MenuWorld::SetUp();
        // Six pictures give the valid indexes 0 to 5, which is why a stored picture 6 counts as
        // outside the list below.
        for (int i = 0; i < 6; ++i) {
            pictures_.add(engine::Sprite::solid(picture(i), 8, 8, engine::Color::white()));
        }
    }

    // A sticker screen's controller over `pictureCount` pictures, started.
    StickerController& controller(int pictureCount = 6) {
        engine::GameObject& object = tw.create("StickerController");
        auto& c = object.addComponent<StickerController>();
        // The list and the prefab are filled in before the step, because the step is what starts
        // the component and the start already draws from both.
        for (int i = 0; i < pictureCount; ++i) c.stickerObjects.add(pictures_.at(i));
        c.stickerPrefab = shell::StickerTemplates::kStickerPrefab;
        tw.step();
        return c;
    }

    // The name of the fixture's picture `i`, that of the game's own sticker picture `i`.
    static std::string picture(int i) {
        return shell::StickerTemplates::pictureNames().at(static_cast<std::size_t>(i));
    }

    // Writes sticker `i` under its four keys, counting from 1: sticker 2 uses
    // "savedStickerListNumber2", "savedSticker2x", "savedSticker2y" and "savedSticker2z".
    // "numberOfStickers" is left alone, so a test sets the count itself and can make it disagree
    // with what is stored.
    void storeSticker(int i, int picture, engine::Vec3 at) {
        const std::string n = std::to_string(i);
        engine::Preferences::setInt("savedStickerListNumber" + n, picture);
        engine::Preferences::setFloat("savedSticker" + n + "x", at.x);
        engine::Preferences::setFloat("savedSticker" + n + "y", at.y);
        engine::Preferences::setFloat("savedSticker" + n + "z", at.z);
    }

    // Instances of a template in the scene, in scene order.
    std::vector<engine::GameObject*> instances(const std::string& name) {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* root : tw.world().roots()) {
            // Only root objects are looked at, and one already marked for destruction is passed
            // over, so the result counts the stickers that stay.
            if (root->name() == name && !root->isPendingDestroy()) out.push_back(root);
        }
        return out;
    }
    // Needs a SpriteRenderer on the object, as the component is used without a null check; a
    // renderer without a sprite gives the empty text.
    std::string pictureOf(const engine::GameObject& o) {
        const auto& sprite = o.getComponent<engine::SpriteRenderer>()->sprite();
        return sprite ? sprite->name() : "";
    }

    engine::SpriteList pictures_;
};

// Each row is one stored state and the stickers expected from it. In "picture outside the list",
// sticker 1 has the valid picture 4 and sticker 2 has picture 6 of a list ending at 5, so one
// sticker is placed and the count drops from 3 to 1, although sticker 3 is whole.
TEST_F(StickersTest, ScreenStartsWithFourOfferedAndTheSavedStickers) {
    struct Start {
        const char* name;
        int count;                                         // "numberOfStickers"
        std::vector<std::pair<int, engine::Vec3>> stored;  // stickers 1, 2, ...
        std::vector<std::pair<std::string, engine::Vec3>> placed;
    };
    // Only whole stickers are placed: the count is cut back to the first that is not.
    const Start starts[] = {
        {"nothing stored", 0, {}, {}},
        {"three stored",
         3,
         {{2, {1, 2, 0}}, {5, {-3, 1.5f, 0}}, {1, {0.5f, -1, 0}}},
         {{picture(2), {1, 2, 0}}, {picture(5), {-3, 1.5f, 0}}, {picture(1), {0.5f, -1, 0}}}},
        {"second one missing", 2, {{3, {1, 1, 0}}}, {{picture(3), {1, 1, 0}}}},
        {"picture outside the list",
         3,
         {{4, {1, 1, 0}}, {6, {2, 2, 0}}, {1, {3, 3, 0}}},
         {{picture(4), {1, 1, 0}}}},
        {"picture never offered", 2, {{0, {1, 1, 0}}, {1, {2, 2, 0}}}, {}},
        {"negative index", 1, {{-1, {1, 1, 0}}}, {}},
        {"negative count", -5, {{1, {1, 1, 0}}}, {}},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.name);
        // All rows share one fixture, so the scene, the preferences and the sticker file are reset
        // in turn; a sticker left by the row before would otherwise be counted here. Removing a
        // file that does not exist is no error.
        ASSERT_TRUE(load("Empty"));
        engine::Preferences::deleteAll();
        std::filesystem::remove(tw.dataDir() + "sticker.dat");
        // A count of 0 leaves the key unset, so the first row covers a missing key rather than a
        // stored zero.
        if (s.count != 0) engine::Preferences::setInt("numberOfStickers", s.count);
        for (std::size_t i = 0; i < s.stored.size(); ++i) {
            storeSticker(static_cast<int>(i) + 1, s.stored[i].first, s.stored[i].second);
        }
        controller();
        for (int k = 1; k <= 4; ++k) {
            engine::GameObject* offered = tw.find("sticker" + std::to_string(k));
            ASSERT_NE(offered, nullptr) << k;
            EXPECT_FLOAT_EQ(offered->transform().position().y, -3.3f);
            // The four offered stickers stand two units apart: x is -1.5, 0.5, 2.5 and 4.5.
            EXPECT_FLOAT_EQ(offered->transform().position().x, -1.5f + 2.0f * (k - 1));
        }
        const auto placed = instances("prefabs/sticker(Clone)");
        // Stops the test on a mismatch, since the loop below indexes both lists by the same `i`.
        ASSERT_EQ(placed.size(), s.placed.size());
        // The corrected count is written back to the preferences, not just used for placing: a
        // stored -5 reads as 0 after the start.
        EXPECT_EQ(engine::Preferences::getInt("numberOfStickers"),
                  static_cast<int>(s.placed.size()));
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(pictureOf(*placed[i]), s.placed[i].first) << i;
            EXPECT_EQ(placed[i]->transform().position(), s.placed[i].second) << i;
        }
    }
}

// The offer is random, so the test repeats it: five rounds of four stickers make 20 draws. An even
// pick from all three pictures would miss picture 0 in all of them only about 3 times in 10,000.
TEST_F(StickersTest, OfferDrawsOnlyFromThePicturesAfterTheFirst) {
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(load("Empty"));
        controller(3);
        for (int k = 1; k <= 4; ++k) {
            engine::GameObject* offered = tw.find("sticker" + std::to_string(k));
            ASSERT_NE(offered, nullptr);
            const int number = offered->getComponent<shell::DragScript>()->spriteNumber;
            EXPECT_TRUE(number == 1 || number == 2) << number;
            // The number and the picture shown have to agree, because the number is what gets
            // saved for a sticker.
            EXPECT_EQ(pictureOf(*offered), picture(number));
        }
    }
    // With a single picture there is nothing to offer, and the saved stickers stay away too.
    ASSERT_TRUE(load("Empty"));
    engine::Preferences::setInt("numberOfStickers", 1);
    controller(1);
    EXPECT_EQ(tw.find("sticker1"), nullptr);
    EXPECT_TRUE(instances("prefabs/sticker(Clone)").empty());
}

TEST_F(StickersTest, AHugeStoredCountIsCapped) {
    engine::Preferences::Batch book;
    book.setInt("numberOfStickers", INT_MAX);
    // Stores one whole sticker more than the cap. Without it, the cut at the first missing sticker
    // would give the same count and the test could not tell the cap from that rule.
    for (int i = 1; i <= StickerController::kMaxSavedStickers + 1; ++i) {
        const std::string n = std::to_string(i);
        book.setInt("savedStickerListNumber" + n, 1);
        for (const char* axis : {"x", "y", "z"}) book.setFloat("savedSticker" + n + axis, 0.5f);
    }
    ASSERT_TRUE(book.commit());
    StickerController& c = controller();
    EXPECT_EQ(c.numberOfStickers, StickerController::kMaxSavedStickers);
    EXPECT_EQ(instances("prefabs/sticker(Clone)").size(),
              static_cast<std::size_t>(StickerController::kMaxSavedStickers));
}

// With two stickers in the book the new one becomes number 3, and its position and picture are
// read from the object at the time of the save.
TEST_F(StickersTest, SavingAStickerAddsItToTheBook) {
    engine::Preferences::setInt("numberOfStickers", 2);
    storeSticker(1, 1, {0, 0, 0});
    storeSticker(2, 2, {1, 1, 0});
    StickerController& c = controller();
    engine::GameObject* sticker = tw.find("sticker1");
    ASSERT_NE(sticker, nullptr);
    sticker->transform().setPosition({1.5f, -2.0f, 0.0f});
    // The offered picture is random, so a fixed number is set here to have a known value to look
    // for in the store.
    sticker->getComponent<shell::DragScript>()->spriteNumber = 4;
    c.newSaveSticker(*sticker);
    EXPECT_EQ(engine::Preferences::getInt("numberOfStickers"), 3);
    EXPECT_EQ(engine::Preferences::getInt("savedStickerListNumber3"), 4);
    EXPECT_FLOAT_EQ(engine::Preferences::getFloat("savedSticker3x"), 1.5f);
    EXPECT_FLOAT_EQ(engine::Preferences::getFloat("savedSticker3y"), -2.0f);
    EXPECT_FLOAT_EQ(engine::Preferences::getFloat("savedSticker3z"), 0.0f);
    EXPECT_TRUE(tw.log().contains("sticker1"));
}

TEST_F(StickersTest, StickerListIsWrittenAndEachStickerPlacedOnce) {
    StickerController& c = controller();
    // The first save of a fresh screen has a list to extend.
    c.saveSticker({1, 2, 0}, "sticker-heart");
    c.saveSticker({-2, 0.5f, 0}, "sticker-cupcake");
    const auto file = shell::StickerFile::load(tw.dataDir() + "sticker.dat");
    // The result has to hold a value before it is dereferenced, so a failed read ends the test
    // with its error text.
    ASSERT_TRUE(file) << file.error;
    ASSERT_EQ(file.value->stickerList.size(), 2u);
    EXPECT_EQ(file.value->stickerList[0].name, "sticker-heart");
    EXPECT_EQ(file.value->stickerList[1].name, "sticker-cupcake");
    EXPECT_FLOAT_EQ(file.value->stickerList[1].locationY, 0.5f);
    // Each save places what is not on the screen yet: every sticker once.
    EXPECT_EQ(instances("prefabs/sticker-heart(Clone)").size(), 1u);
    // An assertion that ends the test, as front() on an empty vector is undefined.
    ASSERT_EQ(instances("prefabs/sticker-cupcake(Clone)").size(), 1u);
    EXPECT_EQ(instances("prefabs/sticker-cupcake(Clone)").front()->transform().position(),
              engine::Vec3(-2, 0.5f, 0));
    // Reading the same list again must find both stickers already placed and add no second clone.
    c.load();
    EXPECT_EQ(instances("prefabs/sticker-heart(Clone)").size(), 1u);

    // save() writes the list as a sticker list that the next screen reads back.
    std::filesystem::remove(tw.dataDir() + "sticker.dat");
    // With the file removed first, the list the next screen reads can only come from this call.
    // The expected list was read into `file` earlier and does not depend on the file any more.
    c.save();
    ASSERT_TRUE(load("Empty"));
    EXPECT_EQ(controller().stickerList(), file.value->stickerList);
}

// A name that is no registered template ends the placing. The order of the three names matters:
// the first is placed, the second stops the run, and the third shows that nothing after it is
// reached.
TEST_F(StickersTest, StickerNamesFromTheFileOnlyNameRegisteredTemplates) {
    StickerController& c = controller();
    shell::StickerData data;
    for (const char* name : {"sticker-heart", "../../sticker-heart", "sticker-rocket"}) {
        data.stickerList.push_back({0, 1, 1, 0, std::string(name)});
    }
    ASSERT_TRUE(shell::StickerFile::save(tw.dataDir() + "sticker.dat", data));
    c.load();
    EXPECT_EQ(instances("prefabs/sticker-heart(Clone)").size(), 1u);
    EXPECT_TRUE(instances("prefabs/sticker-rocket(Clone)").empty());  // placing stopped before
    // A damaged file places nothing and changes nothing.
    std::filesystem::resize_file(tw.dataDir() + "sticker.dat", 20);
    c.load();
    EXPECT_EQ(instances("prefabs/sticker-heart(Clone)").size(), 1u);
}

// A hostile file of 100,000 stickers places as many as the book holds: the screen does not
// freeze.
TEST_F(StickersTest, TheStickerListIsBoundedLikeTheBook) {
    shell::StickerData data;
    // All entries are equal, yet each one within the bound gets its own clone: two stickers with
    // the same name and place in one list are still two stickers.
    data.stickerList.assign(100'000, shell::Sticker{0, 1, 1, 0, std::string("sticker-heart")});
    StickerController& c = controller();
    ASSERT_TRUE(shell::StickerFile::save(tw.dataDir() + "sticker.dat", data));
    c.load();
    // The whole list is written and the bound applies on reading, as the logged message tells.
    EXPECT_EQ(instances("prefabs/sticker-heart(Clone)").size(), shell::StickerFile::kMaxStickers);
    EXPECT_TRUE(tw.log().contains("sticker list of 100000 stickers read as its first 500"));
}

TEST_F(StickersTest, PlayerRecordRoundTripsThroughItsFile) {
    engine::GameObject& object = tw.create("KeySettings");
    auto& keys = object.addComponent<shell::KeySettings>();
    keys.load();  // no file yet: nothing changes
    EXPECT_FLOAT_EQ(keys.health, 0.0f);
    keys.health = 3.5f;
    keys.level = 7;
    keys.save();
    EXPECT_TRUE(std::filesystem::exists(tw.dataDir() + "playerInfo.dat"));
    // The fields are cleared so that the values checked next can only come from the file.
    keys.health = 0;
    keys.level = 0;
    keys.load();
    EXPECT_FLOAT_EQ(keys.health, 3.5f);
    EXPECT_EQ(keys.level, 7);
    // A second one in the scene removes itself.
    tw.create("Copy").addComponent<shell::KeySettings>();
    // The removal shows after a step, and it takes the whole "Copy" object, not just the
    // component. The first instance stays the one that Instance() returns.
    tw.step();
    EXPECT_EQ(tw.find("Copy"), nullptr);
    EXPECT_EQ(shell::KeySettings::Instance(), &keys);
}

// A question game and a drop target in one component, so that it can sit on "GameManager" and
// receive the drop. It keeps every number passed to it, which lets the test check how often it was
// called as well as with what.
class FakePunctuation : public shell::QuestionGame, public shell::PunctuationDropTarget {
  public:
    std::string_view className() const override { return kGameClassName; }
    void SetupQuestion() override {}
    void dropPunctuation(int num) override { drops.push_back(num); }
    std::vector<int> drops;
};

TEST_F(StickersTest, DraggedObjectFollowsThePointerAndReportsItsDrop) {
    engine::GameObject* sticker = nullptr;
    {
        ASSERT_TRUE(load("StickerScene"));
        tw.step();
        sticker = tw.find("sticker2");
        ASSERT_NE(sticker, nullptr);
    }
    const engine::Vec3 start = sticker->transform().position();
    // Grabbed off centre, it keeps its offset to the pointer and its depth.
    tw.drag({start.x + 0.2f, start.y + 0.1f}, {1.2f, 1.1f});
    // The pointer grabs 0.2 right of and 0.1 above the centre and lets go at (1.2, 1.1), so the
    // centre ends at (1.0, 1.0).
    EXPECT_NEAR(sticker->transform().position().x, 1.0f, 1e-3);
    EXPECT_NEAR(sticker->transform().position().y, 1.0f, 1e-3);
    EXPECT_FLOAT_EQ(sticker->transform().position().z, start.z);
    EXPECT_EQ(tw.log().count("sticker placed"), 1);

    // Where "GameManager" carries the punctuation game, the release runs its drop test.
    ASSERT_TRUE(load("Empty"));
    engine::GameObject& manager = tw.create("GameManager");
    auto& game = manager.addComponent<FakePunctuation>();
    engine::GameObject& piece = tw.create("piece");
    piece.transform().setPosition({3, 3, 0});
    // The piece has no sprite; its collider is what the pointer can hit.
    piece.addComponent<engine::BoxCollider2D>();
    piece.addComponent<shell::DragScript>().spriteNumber = 7;
    tw.step();
    tw.drag({3, 3}, {4, 2});
    // Comparing the whole list demands exactly one drop, carrying the piece's spriteNumber.
    EXPECT_EQ(game.drops, std::vector<int>{7});
}

}  // namespace
}  // namespace menutest
