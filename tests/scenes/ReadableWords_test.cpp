// Every word and number a child or a parent reads stands at 4.5:1 or more against what is drawn
// behind every part of it, measured on the drawn frame: every screen and the panels that open on
// it, the question of every game as a child first reads it and as it looks after a wrong and a
// right answer, the number bubbles all through their flight and the bubbles' score screen. The
// spelling slots' hint letters, fainter than the letters on the tiles, stand at 3:1 or more.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/bubbles/NumberScore.h"
#include "platform/ads/standin/PlaceholderAdView.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Screen.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AnswerVars.h"
#include "shell/CategoryTable.h"
#include "shell/GameRegistry.h"
#include "shell/NewTouch.h"
#include "shell/autoplay/Autoplayer.h"
#include "shell/menus/SceneNames.h"
#include "tests/testkit/DrawnFrame.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/LoneQuestion.h"
#include "tests/testkit/TestWorld.h"

namespace {

constexpr double kLeastContrast = 4.5;
constexpr double kLeastHintContrast = 3.0;

// The middle of a picture's box, where its letter or value is drawn.
testkit::PixelBox middleOf(const engine::ScreenQuad& quad) {
    const testkit::PixelBox box = testkit::boxOf(quad);
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    return {box.x0 + w / 4, box.y0 + h / 4, box.x1 - w / 4, box.y1 - h / 4};
}

// Draws the frame as it stands and names every word on it that does not read clearly.
void expectReadable(testkit::TestWorld& tw, const std::string& what) {
    SCOPED_TRACE(what);
    const testkit::DrawnFrame frame =
        testkit::DrawnFrame::draw(tw.world(), tw.dataDir() + "frame.png", 1024, 768);
    ASSERT_GT(frame.image().width, 0);
    int words = 0;
    for (const engine::DrawCommand& c : frame.commands()) words += c.kind == engine::DrawKind::Text;
    EXPECT_GT(words, 0) << "nothing to read";
    for (const std::string& word : frame.unreadableWords(kLeastContrast)) {
        ADD_FAILURE() << word << " is hard to read";
    }
    // The values drawn on the coins and notes, the letters on the spelling tiles and the hint
    // letters of the slots: within the middle of the picture, the face is the most common
    // brightness and the strokes the farthest from it.
    for (const engine::DrawCommand& c : frame.commands()) {
        if (c.kind != engine::DrawKind::Sprite || !c.sprite || c.color.a <= 0.0f) continue;
        const std::string& picture = c.sprite->name();
        double least = kLeastContrast;
        if (picture.rfind("letters/ghost-", 0) == 0) {
            least = kLeastHintContrast;
        } else if (picture.rfind("money/", 0) != 0 && picture.rfind("letters/tile-", 0) != 0) {
            continue;
        }
        const testkit::PixelBox box = middleOf(c.quad);
        if (frame.clip(box).area() < box.area()) continue;  // coming in or leaving
        EXPECT_GE(frame.contrast(box), least) << "the picture " << picture;
    }
}

void tapNamed(testkit::TestWorld& tw, const char* name) {
    engine::GameObject* o = tw.find(name);
    ASSERT_NE(o, nullptr) << name;
    tw.tap(*o);
}

struct ScreenState {
    const char* what;
    std::string_view scene;
    std::function<void(testkit::TestWorld&)> open;  // brings a panel up, or changes a word
};

TEST(ReadableWordsTest, EveryScreenAndItsPanels) {
    using namespace shell::scenes;
    const ScreenState states[] = {
        {"the menu", kMenuScreen, {}},
        {"the menu's settings group", kMenuScreen,
         [](testkit::TestWorld& tw) { tapNamed(tw, "InfoButton"); }},
        {"the level screen", kLevelScreen, {}},
        {"the settings, music on", kSettingScreen, {}},
        {"the settings, music off", kSettingScreen,
         [](testkit::TestWorld& tw) { tapNamed(tw, "Button-music"); }},
        {"the parent gate", kSettingScreen,
         [](testkit::TestWorld& tw) { tapNamed(tw, "Button-likeus"); }},
        {"the rating panel", kSettingScreen,
         [](testkit::TestWorld& tw) {
             engine::MessageDispatcher::get().send("RATEUSPOPUP");
             tw.step();
             tapNamed(tw, "Star4");
         }},
        {"the credits", kCreditScreen, {}},
        {"the stats' summary", kStatsScene, {}},
        {"the stats' detailed report", kStatsScene,
         [](testkit::TestWorld& tw) { tapNamed(tw, "detailedReportBtn"); }},
        {"the stats' actions", kStatsScene,
         [](testkit::TestWorld& tw) { tapNamed(tw, "ActionBtn"); }},
        {"the sticker book", kStickerScene, {}},
        {"the placeholder banner", kMenuScreen,
         [](testkit::TestWorld&) { engine::ads::PlaceholderAdView::showBanner("general"); }},
        {"the placeholder advert", kMenuScreen,
         [](testkit::TestWorld&) {
             engine::ads::PlaceholderAdView::showFullScreen("kid-safe", "video", [] {});
         }},
        {"the progress screen", kProgressScene, {}},
    };
    for (const ScreenState& state : states) {
        testkit::GlobalStateGuard guard;
        testkit::TestWorld tw;
        ASSERT_TRUE(tw.loadScene(state.scene)) << state.what;
        tw.stepSeconds(2.0);  // titles and panels have come in
        if (state.open) {
            state.open(tw);
            tw.stepSeconds(2.0);
        }
        expectReadable(tw, state.what);
    }
}

TEST(ReadableWordsTest, TheQuestionOfEveryGame) {
    std::vector<std::string> games;
    {
        testkit::GlobalStateGuard guard;
        testkit::TestWorld tw;
        ASSERT_TRUE(tw.loadScene(shell::scenes::kGameScene));
        games = shell::GameRegistry::classNames();
        for (std::string_view drawn : shell::categoryGames()) {
            ASSERT_TRUE(shell::GameRegistry::has(drawn)) << drawn << " is drawn but not registered";
        }
    }
    for (const std::string& name : games) {
        testkit::GlobalStateGuard guard;
        testkit::TestWorld tw;
        // Several questions: the words and the places they are drawn change with each draw.
        for (int question = 1; question <= 3; ++question) {
            shell::QuestionGame* game = testkit::loadGameSceneFor(tw, name);
            ASSERT_NE(game, nullptr);
            game->SetupQuestion();
            tw.stepSeconds(3.0);  // balloons have risen, sentences are laid out
            expectReadable(tw, name + " question " + std::to_string(question));
        }
    }
}

// One move of the child's that answers rightly or wrongly: a drag for the games answered by
// dragging, else a tap on an answer that still takes taps. False when there is none.
bool answer(testkit::TestWorld& tw, shell::QuestionGame& game, bool right) {
    for (const shell::ChildMove& move : game.childMoves()) {
        engine::GameObject* piece = move.object.get();
        if (move.right != right || !piece) continue;
        const engine::Vec2 from = shell::Autoplayer::drawnCentre(*piece).xy();
        if (move.kind == shell::ChildMove::Kind::Drag) {
            tw.drag(from, move.to);
        } else {
            tw.tapWorld(from);
        }
        return true;
    }
    engine::GameObject* manager = tw.find(shell::objects::kGameManager);
    auto* vars = manager ? manager->getComponent<shell::AnswerVars>() : nullptr;
    if (!vars) return false;
    for (shell::NewTouch* touch : tw.world().findObjectsOfType<shell::NewTouch>()) {
        auto* collider = touch->gameObject().getComponent<engine::Collider2D>();
        if (!collider || !collider->enabled()) continue;
        if ((touch->answerNumber == vars->correctAnswer) != right) continue;
        tw.tap(touch->gameObject());
        return true;
    }
    return false;
}

TEST(ReadableWordsTest, EveryGameAfterAWrongAndARightAnswer) {
    std::vector<std::string> games;
    {
        testkit::GlobalStateGuard guard;
        testkit::TestWorld tw;
        ASSERT_TRUE(tw.loadScene(shell::scenes::kGameScene));
        games = shell::GameRegistry::classNames();
    }
    for (const std::string& name : games) {
        testkit::GlobalStateGuard guard;
        testkit::TestWorld tw;
        shell::QuestionGame* game = testkit::loadGameSceneFor(tw, name);
        ASSERT_NE(game, nullptr);
        game->SetupQuestion();
        tw.stepSeconds(3.0);
        // The bubble games answer when the bubbles come; their flights have a test of their own.
        if (!answer(tw, *game, false)) continue;
        tw.stepSeconds(0.5);  // a wrong word has its new colour, a wrong piece is on its way
        expectReadable(tw, name + " after a wrong answer");
        if (!answer(tw, *game, true)) continue;
        tw.stepSeconds(0.5);
        expectReadable(tw, name + " after a right answer");
    }
}

games::BubbleGame* loadBubbleGame(testkit::TestWorld& tw, std::string_view name) {
    return static_cast<games::BubbleGame*>(testkit::loadGameSceneFor(tw, name));
}

TEST(ReadableWordsTest, TheNumberBubblesAllThroughTheirFlight) {
    struct Run {
        const char* game;
        std::int64_t ticks;  // the draws of numbers and paths, the same at every run
    };
    // Wide numbers with a sign, and plain ones.
    for (const Run run : {Run{"NegativeNumberGame", 7}, Run{"NegativeNumberGame", 1234567},
                          Run{"EvenNumberGame", 42}, Run{"GreaterNumberGame", 99}}) {
        testkit::GlobalStateGuard guard;
        engine::TickClock::setSource([ticks = run.ticks] { return ticks; });
        testkit::TestWorld tw;
        const std::string name = run.game;
        games::BubbleGame* game = loadBubbleGame(tw, name);
        ASSERT_NE(game, nullptr);
        game->SetupQuestion();
        // Bubbles come every 3 or 4 s and leave after 38: a second apart, a bubble is seen
        // growing over the machine, on its way out, among the others and drifting off.
        tw.stepSeconds(0.5);
        for (double t = 0.5; t < 70; t += 1.0) {
            tw.stepSeconds(1.0);
            expectReadable(
                tw, name + " (" + std::to_string(run.ticks) + ") at " + std::to_string(t) + " s");
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// The two places where a number bubble's number met most behind it: over the bubble machine,
// and with an effect bubble flying across it.
TEST(ReadableWordsTest, ANumberBubbleOverTheMachineAndAcrossAnEffectBubble) {
    testkit::GlobalStateGuard guard;
    testkit::TestWorld tw;
    games::BubbleGame* game = loadBubbleGame(tw, "EvenNumberGame");
    ASSERT_NE(game, nullptr);
    game->SetupQuestion();
    tw.stepSeconds(5.0);  // a number bubble and the effect bubbles after it have come
    engine::GameObject* bubble = game->bobble(0);
    ASSERT_NE(bubble, nullptr);
    ASSERT_GE(game->numBobblesFx(), 2);
    for (int i = 0; i < game->numBobblesFx(); ++i) {
        // Out of the way, so that each case shows one meeting.
        if (engine::GameObject* fx = game->bobbleFx(i)) fx->transform().setPosition({-5, 7, 0});
    }
    bubble->transform().setLocalScale({1, 1, 1});
    const engine::Vec3 overMachine{9.1f, 2.3f, bubble->transform().position().z};
    bubble->transform().setPosition(overMachine);
    expectReadable(tw, "over the machine");

    const engine::Vec3 inTheSky{4.0f, 5.0f, bubble->transform().position().z};
    bubble->transform().setPosition(inTheSky);
    for (int i : {0, game->numBobblesFx() - 1}) {
        engine::GameObject* fx = game->bobbleFx(i);
        ASSERT_NE(fx, nullptr);
        fx->transform().setPosition(
            {inTheSky.x + 0.1f, inTheSky.y + 0.1f, fx->transform().position().z});
        expectReadable(tw, "across effect bubble " + std::to_string(i));
        fx->transform().setPosition({-5, 7, 0});
    }
}

TEST(ReadableWordsTest, TheBubblesScoreScreen) {
    testkit::GlobalStateGuard guard;
    // The bubbles' numbers are drawn the same at every run, so a wrong one always comes.
    std::int64_t ticks = 0;
    engine::TickClock::setSource([&ticks] { return ++ticks * 7'777'777; });
    testkit::TestWorld tw;
    games::BubbleGame* game = loadBubbleGame(tw, "OddNumberGame");
    ASSERT_NE(game, nullptr);
    tw.find(shell::objects::kGameManager)->getComponent<games::NumberScore>()->lives = 1;
    game->SetupQuestion();
    shell::NewTouch* bad = nullptr;
    for (int frames = 0; frames < 60 * 40 && !bad; ++frames) {
        tw.step();
        for (int i = 0; i < game->numBobbles() && !bad; ++i) {
            engine::GameObject* b = game->bobble(i);
            auto* touch = b ? b->getComponent<shell::NewTouch>() : nullptr;
            if (touch && touch->answerNumber != 0 && b->transform().localScale().x > 0.9f) {
                bad = touch;
            }
        }
    }
    ASSERT_NE(bad, nullptr);
    tw.tap(bad->gameObject());
    tw.stepSeconds(0.75);
    expectReadable(tw, "the score screen coming down");
    tw.stepSeconds(1.5);
    ASSERT_NE(game->playAgainButton(), nullptr);
    expectReadable(tw, "the score screen");
}

}  // namespace
