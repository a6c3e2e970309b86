// The spelling game on the game scene: the question it builds, drops judged by where the tile
// lies (the radius, the lower slot, taken slots, repeated letters), a real drag, the spell-back
// timeline after the last drop, the replay button, and the pictures it refuses.
#include "games/language/spelling/SpellingGame.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/language/spelling/SpellingLayout.h"
#include "platform/input/BoxCollider2D.h"
#include "tests/games/language/LanguageFixture.h"

using namespace languagetest;

namespace {

std::shared_ptr<engine::Sprite> pictureNamed(const std::string& name) {
    return engine::Sprite::solid(name, 100, 100, engine::Color::white());
}

class SpellingTest : public LanguageFixture {
  protected:
    void SetUp() override { buildScene(kNoCategory); }
    games::SpellingGame& game() { return component<games::SpellingGame>(); }

    // A question of this word (the picture "test/" + word).
    void ask(const std::string& word) {
        tw.step();
        game().spriteList = engine::SpriteList{pictureNamed("test/" + word)};
        game().SetupQuestion();
        ASSERT_EQ(game().word(), word);
        // The spoken prompt has ended.
        tw.stepSeconds(4);
    }
    // Tile n released at `at`: the drop test judges it where it lies.
    void dropAt(std::size_t n, engine::Vec2 at) {
        engine::GameObject* tile = game().tile(n);
        tile->transform().setPosition({at.x, at.y, tile->transform().position().z});
        game().checkPosition(static_cast<int>(n));
        tw.step();
    }
    void dropOnSlot(std::size_t n, std::size_t slot) { dropAt(n, games::slotPosition(slot).xy()); }
    engine::Vec2 tileAt(std::size_t n) { return game().tile(n)->transform().position().xy(); }
    bool placed(std::size_t n) {
        return !game().tile(n)->getComponent<engine::BoxCollider2D>()->enabled();
    }
    // Voice clips started since the last clearSounds, less the praise voice.
    std::vector<std::string> spoken() {
        std::vector<std::string> out;
        for (const auto& clip : voiceClips()) {
            if (clip.find("positive") == std::string::npos) out.push_back(clip);
        }
        return out;
    }
};

TEST_F(SpellingTest, BuildsTheWordsSlotsGhostsAndTiles) {
    ask("cat");
    EXPECT_FALSE(gameboard().activeSelf());
    EXPECT_EQ(questionLine(), "Spell the word ...");
    EXPECT_EQ(promptSlots()[0], "audio/questions/spell-the-word");
    EXPECT_EQ(promptSlots()[1], "audio/spelling/cat");
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(game().slot(i)->name(), "letter bg " + std::to_string(i));
        EXPECT_TRUE(near(game().slot(i)->transform().position(), games::slotPosition(i)));
        EXPECT_EQ(game().ghost(i)->name(), std::string("letter ") + "cat"[i]);
        EXPECT_EQ(colourOf(*game().ghost(i)).a, 0.5f);
        EXPECT_EQ(game().tile(i)->name(), std::string("letter ") + "cat"[i]);
        EXPECT_TRUE(near(game().tile(i)->transform().position(), games::tileHome(i)));
        const std::string tilePicture =
            game().tile(i)->getComponent<engine::SpriteRenderer>()->sprite()->name();
        EXPECT_EQ(tilePicture, std::string("letters/tile-") + "cat"[i]);
    }
    EXPECT_NE(tw.find("groupObject/word pic"), nullptr);
    EXPECT_NE(tw.find("groupObject/frame"), nullptr);
    EXPECT_NE(tw.find("groupObject/replaybtn"), nullptr);
}

TEST_F(SpellingTest, DropRadiusAndTheLowerSlotDecides) {
    ask("cat");
    // Exactly 1.0 left of slot 0: no drop; the tile stays where it was let go.
    dropAt(0, {2.0f, 2.2f});
    EXPECT_FALSE(placed(0));
    EXPECT_EQ(tileAt(0), (engine::Vec2{2.0f, 2.2f}));
    EXPECT_EQ(mascotState(), "Idle");
    EXPECT_TRUE(fxClips().empty());

    // 0.99 away: snapped onto the slot, with the button and correct sounds.
    dropAt(0, {2.01f, 2.2f});
    EXPECT_TRUE(placed(0));
    EXPECT_TRUE(near(game().tile(0)->transform().position(), games::slotPosition(0)));
    EXPECT_EQ(mascotState(), "Yes");
    EXPECT_EQ(colourOf(*game().ghost(0)).a, 0.0f);
    EXPECT_FALSE(game().ghost(0)->getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(fxClips().empty());
    EXPECT_EQ(game().correctLetter(), 1);

    // Between slot 1 and slot 2, nearer neither: slot 1 ("a") decides for the "t" tile.
    tw.stepSeconds(1.1);
    dropAt(2, {4.95f, 2.2f});
    EXPECT_FALSE(placed(2));
    EXPECT_EQ(tileAt(2), games::tileHome(2).xy()) << "a wrong drop goes home at once";
    EXPECT_EQ(mascotState(), "No");
    EXPECT_EQ(game().correctLetter(), 1);
}

TEST_F(SpellingTest, RepeatedLettersFitEachOthersSlotAndTakenSlotsSendHome) {
    ask("apple");
    dropOnSlot(2, 1);  // the second "p" in the first "p" slot
    EXPECT_TRUE(placed(2));
    dropOnSlot(1, 1);  // the first "p" on the taken slot
    EXPECT_FALSE(placed(1));
    EXPECT_EQ(tileAt(1), games::tileHome(1).xy());
    EXPECT_EQ(mascotState(), "No");
    dropOnSlot(1, 2);
    EXPECT_TRUE(placed(1));
    dropOnSlot(0, 0);
    dropOnSlot(4, 3);  // "e" on the "l" slot
    EXPECT_FALSE(placed(4));
    dropOnSlot(3, 3);
    clearSounds();
    dropOnSlot(4, 4);
    EXPECT_EQ(game().correctLetter(), 5);

    // Spelled back in slot order, each letter by name, then the word.
    tw.stepSeconds(9);
    const std::vector<std::string> expected{"audio/letters/a", "audio/letters/p",
                                            "audio/letters/p", "audio/letters/l",
                                            "audio/letters/e", "audio/spelling/apple"};
    EXPECT_EQ(spoken(), expected);
}

TEST_F(SpellingTest, ATileFollowsTheFingerAndSnapsIn) {
    ask("dog");
    const engine::Vec2 from = tileAt(1);
    // Gripped off its centre, let go 0.5 right of the slot: the tile keeps the grip offset.
    const engine::Vec2 grip{from.x + 0.2f, from.y - 0.1f};
    const engine::Vec2 slot = games::slotPosition(1).xy();
    tw.drag(grip, {slot.x + 0.7f, slot.y - 0.1f});
    tw.step();
    EXPECT_TRUE(placed(1));
    EXPECT_TRUE(near(game().tile(1)->transform().position(), games::slotPosition(1)));

    // Let go far from the row: it stays there and can be picked up again.
    const engine::Vec2 far{6.0f, 5.5f};
    tw.drag(tileAt(0), far);
    tw.step();
    EXPECT_FALSE(placed(0));
    EXPECT_NEAR(tileAt(0).x, far.x, 0.02f);
    EXPECT_NEAR(tileAt(0).y, far.y, 0.02f);
    tw.drag(tileAt(0), games::slotPosition(0).xy());
    tw.step();
    EXPECT_TRUE(placed(0));

    // Carried past an edge of the window, as a mouse can: back home, where it can be taken.
    for (engine::Vec2 beyond : {engine::Vec2{5, -20}, {5, 30}, {-20, 4}, {30, 4}}) {
        tw.drag(tileAt(2), beyond);
        tw.step();
        EXPECT_TRUE(near(game().tile(2)->transform().position(), games::tileHome(2)));
    }
}

TEST_F(SpellingTest, SpellBackTimelineForOneAndForFiveLetters) {
    for (const std::string word : {"a", "apple"}) {
        SCOPED_TRACE(word);
        tw.clearMessages();
        ask(word);
        const int letters = static_cast<int>(word.size());
        for (std::size_t i = 0; i + 1 < word.size(); ++i) dropOnSlot(i, i);
        clearSounds();
        const int askedBefore = questionsAsked;
        const double t0 = tw.time();
        dropOnSlot(word.size() - 1, word.size() - 1);
        const auto until = [&](double seconds) { tw.stepSeconds(t0 + seconds - tw.time()); };

        for (int num = 1; num <= letters; ++num) {
            until(num + 2 - 0.05);
            EXPECT_EQ(spoken().size(), static_cast<std::size_t>(num - 1)) << "letter " << num;
            until(num + 2 + 0.05);
            ASSERT_EQ(spoken().size(), static_cast<std::size_t>(num));
            EXPECT_EQ(spoken().back(), std::string("audio/letters/") + word[num - 1]);
        }
        // The word at L + 3.5 s: its clip, and the closing wait begins.
        until(letters + 3.5 - 0.05);
        EXPECT_FALSE(game().isRoutineRunning("delayedDestroyObjects"));
        until(letters + 3.5 + 0.05);
        EXPECT_TRUE(game().isRoutineRunning("delayedDestroyObjects"));
        until(letters + 7.5 - 0.05);
        EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
        EXPECT_NE(tw.find("groupObject"), nullptr);
        until(letters + 7.5 + 0.05);
        EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
        EXPECT_TRUE(gameboard().activeSelf());
        EXPECT_EQ(questionsAsked, askedBefore + 1);
        tw.step();
        EXPECT_EQ(tw.find("groupObject"), nullptr);
    }
}

TEST_F(SpellingTest, ReplayButtonSpeaksThePromptUntilTheWordIsComplete) {
    ask("sun");
    engine::GameObject* replay = game().replayButton();
    tw.stepSeconds(3);
    clearSounds();
    tw.tap(*replay);
    ASSERT_FALSE(voiceClips().empty());
    EXPECT_EQ(voiceClips()[0], "audio/questions/spell-the-word");

    for (std::size_t i = 0; i < 3; ++i) dropOnSlot(i, i);
    tw.stepSeconds(0.5);
    clearSounds();
    tw.tap(*replay);
    tw.stepSeconds(1);
    for (const auto& clip : voiceClips()) {
        EXPECT_EQ(clip.find("spell-the-word"), std::string::npos) << "replay after completion";
    }
}

TEST_F(SpellingTest, PicturesThatDoNotFitTheSlotsAreRefusedAtStart) {
    game().spriteList =
        engine::SpriteList{pictureNamed("test/"), pictureNamed("test/elephant"),
                           pictureNamed("test/giraffe"), pictureNamed("test/cat"), nullptr};
    tw.step();
    EXPECT_TRUE(tw.log().contains("SpellingGame: picture test/elephant"));
    EXPECT_TRUE(tw.log().contains("SpellingGame: picture test/giraffe"));
    EXPECT_TRUE(tw.log().contains("SpellingGame: picture test/:"));
    EXPECT_TRUE(tw.log().contains("SpellingGame: a word picture is missing"));
    std::set<std::string> asked;
    for (int question = 0; question < 50; ++question) {
        game().SetupQuestion();
        asked.insert(game().word());
        removeNow("groupObject");
    }
    EXPECT_EQ(asked, (std::set<std::string>{"cat"}));

    // Nothing left to ask, or a list given later whose picture does not fit: nothing built, the
    // board shown, one line, and the next question a frame later.
    gameboard().setActive(true);
    for (auto list : {engine::SpriteList{}, engine::SpriteList{pictureNamed("test/giraffe")},
                      engine::SpriteList{nullptr}}) {
        const int askedBefore = questionsAsked;
        game().spriteList = list;
        const auto linesBefore = tw.log().lines().size();
        game().SetupQuestion();
        tw.step(2);
        EXPECT_EQ(tw.find("groupObject"), nullptr);
        EXPECT_TRUE(gameboard().activeSelf());
        EXPECT_EQ(questionsAsked, askedBefore + 1);
        int skipped = 0;
        const auto& lines = tw.log().lines();
        for (auto i = linesBefore; i < lines.size(); ++i) {
            skipped += lines[i].rfind("SpellingGame: ", 0) == 0 &&
                       lines[i].find("question skipped") != std::string::npos;
        }
        EXPECT_EQ(skipped, 1);
    }
}

TEST_F(SpellingTest, EverySlotOfTheLongestWordLiesOnTheScreen) {
    ask("rocket");
    for (std::size_t i = 0; i < 6; ++i) {
        const engine::Bounds b = game().slot(i)->getComponent<engine::SpriteRenderer>()->bounds();
        EXPECT_GE(b.min.x, 0.0f) << i;
        EXPECT_LE(b.max.x, 10.24f) << i;
    }
}

TEST_F(SpellingTest, EveryWordOfTheGameHasItsPictureAndEveryPictureIsAsked) {
    tw.step();
    ASSERT_EQ(game().spriteList.size(), games::spellingWords().size());
    std::set<std::string> asked;
    for (int question = 0; question < 2000; ++question) {
        game().SetupQuestion();
        asked.insert(game().word());
        removeNow("groupObject");
    }
    EXPECT_EQ(asked.size(), games::spellingWords().size());
}

}  // namespace
