// What a child drags in the real game scene: letter tiles, punctuation pieces and word cards are
// drawn above the mascot and the scenery wherever they are let go, and a piece let go on a
// button goes back to its place, so the button takes its presses again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/language/alphabet/DragAlphabet.h"
#include "games/language/punctuation/PunctuationGame.h"
#include "games/language/spelling/DragSpelling.h"
#include "games/language/spelling/SpellingGame.h"
#include "platform/core/GameObject.h"
#include "platform/input/Collider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "shell/GameDecider.h"
#include "shell/MainAppManager.h"
#include "shell/drag/DragScript.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/SceneObjects.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/TestWorld.h"

namespace {

// The drag component may sit on a parent of the object that draws, so the search starts at the
// object itself and climbs to the root. A drawing on a child object therefore counts as part of
// its piece; an object is taken for something else only when its whole chain holds none of the
// three components.
bool isPiece(const engine::GameObject& o) {
    for (const engine::Transform* t = &o.transform(); t; t = t->parent()) {
        const engine::GameObject& g = t->gameObject();
        if (g.getComponent<games::DragSpelling>() || g.getComponent<shell::DragScript>() ||
            g.getComponent<games::DragAlphabet>()) {
            return true;
        }
    }
    return false;
}

// The object must carry a collider, because the result is used without a check. Aiming at the
// collider's centre rather than the transform's position keeps a press on target when the two
// differ.
engine::Vec2 hitCentre(const engine::GameObject& o) {
    return o.getComponent<engine::Collider2D>()->worldCenter().xy();
}

class DragPiecesTest : public ::testing::Test {
  protected:
    // The screen size is static, so the portrait size one test sets would otherwise carry over
    // into the next test. This body runs before the members are destroyed.
    ~DragPiecesTest() override {
        engine::Screen::setSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    }

    // The game scene with one category, stepped until its question takes drags.
    void open(int category) {
        // The category is set before the scene loads, so it is already in place when the scene's
        // objects start. Some tests call this more than once, which is why the mascot is looked up
        // again after each load.
        shell::MainAppManager::getOrCreate().setLevel(category);
        ASSERT_TRUE(tw.loadScene(shell::scenes::kGameScene));
        tw.stepSeconds(2.0);
        mascot_ = tw.find(shell::objects::kCharacterAvatar);
        ASSERT_NE(mascot_, nullptr);
    }
    shell::GameDecider& decider() {
        return *tw.find(shell::objects::kGameManager)->getComponent<shell::GameDecider>();
    }
    engine::GameObject& homeButton() { return *tw.find("HomeButton"); }

    // The list is grouped by component type, not by place on screen. The front entry, which two
    // tests drag, is the first object found for the earliest type present.
    std::vector<engine::GameObject*> pieces() {
        std::vector<engine::GameObject*> out;
        for (auto* d : tw.world().findObjectsOfType<games::DragSpelling>())
            out.push_back(&d->gameObject());
        for (auto* d : tw.world().findObjectsOfType<shell::DragScript>())
            out.push_back(&d->gameObject());
        for (auto* d : tw.world().findObjectsOfType<games::DragAlphabet>())
            out.push_back(&d->gameObject());
        return out;
    }

    // Every drawing of a piece comes after the mascot's and after every other drawing of the
    // world (the board, the scenery, the question's own pictures).
    void expectPiecesOnTop() {
        // The list is in drawing order, so a higher index lies on top. With scenery at 0, 1 and 4
        // and pieces at 5 and 6, the check is 5 > 4 and passes; scenery at 6 between pieces at 5
        // and 7 gives 5 > 6 and fails.
        const std::vector<engine::DrawCommand> drawn = engine::SceneRenderer::collect(tw.world());
        std::size_t lastScenery = 0;
        bool mascotDrawn = false;
        // Starting one past the last index means that a list without a piece fails the range check
        // below instead of passing unnoticed.
        std::size_t firstPiece = drawn.size();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const engine::GameObject& o = drawn[i].source->gameObject();
            if (isPiece(o)) {
                firstPiece = std::min(firstPiece, i);
            } else if (!drawn[i].ui) {
                // Interface drawings count neither as pieces nor as scenery, so they may come
                // anywhere in the list.
                lastScenery = i;
                mascotDrawn = mascotDrawn || &o == mascot_;
            }
        }
        // Without this, a scene that never drew the mascot would pass the order check and prove
        // nothing about it.
        ASSERT_TRUE(mascotDrawn);
        ASSERT_LT(firstPiece, drawn.size()) << "a piece is drawn";
        EXPECT_GT(firstPiece, lastScenery) << "a piece drawn under the scenery or the mascot";
    }

    // Registered before the guard, which then keeps the application's families.
    bool registered_ = (testkit::TestWorld::registerApplication(), true);
    // Declared before the world, so the world is destroyed first and the guard after it.
    testkit::GlobalStateGuard guard_;
    testkit::TestWorld tw;
    engine::GameObject* mascot_ = nullptr;
};

TEST_F(DragPiecesTest, EveryDragGamesPiecesAreDrawnAboveTheMascotAndTheScenery) {
    for (int category : {8, 9, 12}) {
        SCOPED_TRACE("category " + std::to_string(category));
        open(category);
        ASSERT_FALSE(pieces().empty());
        expectPiecesOnTop();
    }
}

TEST_F(DragPiecesTest, ATileLetGoOnTheMascotStaysThereInSightAndTakesTheNextPress) {
    open(8);
    auto* game = tw.find(shell::objects::kGameManager)->getComponent<games::SpellingGame>();
    engine::GameObject* tile = game->tile(0);
    ASSERT_NE(tile, nullptr);
    const engine::Vec2 onMascot = mascot_->transform().position().xy();
    tw.drag(hitCentre(*tile), onMascot);
    tw.step();
    // Only x and y are compared, so a change of depth during the drag does not matter here.
    EXPECT_LT((tile->transform().position().xy() - onMascot).length(), 0.01f);
    expectPiecesOnTop();
    // The tile must win the hit test at that point, otherwise it would be visible but could not be
    // picked up again.
    EXPECT_EQ(engine::PointerInput::get().hitTest(onMascot), tile);
}

// In a portrait window the mascot stands below the rows the world is shown in: a piece let go
// there would be neither drawn nor reached, so it goes back.
TEST_F(DragPiecesTest, APieceLetGoBelowTheShownRowsOfATallWindowGoesBack) {
    // Set before the scene is opened, so that the scene starts with the tall window.
    engine::Screen::setSize(1080, 1920);
    for (int category : {8, 9}) {
        SCOPED_TRACE("category " + std::to_string(category));
        open(category);
        std::vector<engine::GameObject*> made = pieces();
        ASSERT_FALSE(made.empty());
        engine::GameObject* piece = made.front();
        const engine::Vec3 home = piece->transform().position();
        const engine::Vec2 onMascot = mascot_->transform().position().xy();
        // Confirms the premise: if the mascot's height were shown, a piece staying there would be
        // right and the check below would mean nothing.
        ASSERT_FALSE(engine::Camera::mainView().showsHeight(onMascot.y));
        tw.drag(hitCentre(*piece), onMascot);
        tw.step();
        EXPECT_LT(engine::Vec3::distance(piece->transform().position(), home), 0.01f);
        EXPECT_EQ(engine::PointerInput::get().hitTest(hitCentre(*piece)), piece);
    }
}

TEST_F(DragPiecesTest, ATileLetGoOnAButtonGoesHomeAndTheButtonTakesItsPress) {
    open(8);
    auto* game = tw.find(shell::objects::kGameManager)->getComponent<games::SpellingGame>();
    // Both rounds drag the same tile, which works because the first must bring it home before the
    // second begins.
    for (engine::GameObject* button : {game->replayButton(), &homeButton()}) {
        SCOPED_TRACE(button->name());
        engine::GameObject* tile = game->tile(0);
        const engine::Vec3 home = tile->transform().position();
        tw.drag(hitCentre(*tile), hitCentre(*button));
        tw.step();
        EXPECT_LT(engine::Vec3::distance(tile->transform().position(), home), 0.01f);
        EXPECT_EQ(engine::PointerInput::get().hitTest(hitCentre(*button)), button);
    }
}

TEST_F(DragPiecesTest, APieceLetGoOnTheHomeButtonGoesBackAndHomeLeavesTheGame) {
    open(9);
    auto* game = tw.find(shell::objects::kGameManager)->getComponent<games::PunctuationGame>();
    std::vector<engine::GameObject*> made = pieces();
    ASSERT_FALSE(made.empty());
    engine::GameObject* piece = made.front();
    // The place is kept relative to the piece's parent, and compared the same way after the drop.
    const engine::Vec3 inTray = piece->transform().localPosition();
    tw.drag(hitCentre(*piece), hitCentre(homeButton()));
    tw.step();
    EXPECT_LT(engine::Vec3::distance(piece->transform().localPosition(), inTray), 0.01f);
    // A drop on the button must not count as a correctly placed mark.
    EXPECT_EQ(game->CorrectPick, 0);

    tw.tap(homeButton());
    tw.step();
    EXPECT_EQ(tw.find(shell::objects::kGameManager), nullptr) << "the level screen is open";
}

}  // namespace
