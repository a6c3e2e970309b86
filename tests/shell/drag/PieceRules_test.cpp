// The rules every drag game keeps to: where a let-go piece must go back to its place, and how
// a piece is drawn above the scenery.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiCanvas.h"
#include "shell/drag/PieceRules.h"
#include "tests/testkit/TestWorld.h"

namespace {

using shell::drag::mustGoBack;

// Tries the two drag rules on bare objects, without any game. For mustGoBack, a table places a
// piece and one button, both 1 x 1 boxes, and states whether the piece has to return. For
// drawAboveScenery, sorting orders are compared before and after the lift, for a world piece with
// a child, a piece that is already high, and a piece under a canvas.
class PieceRulesTest : public ::testing::Test {
  protected:
    engine::GameObject& boxAt(const char* name, engine::Vec2 at) {
        engine::GameObject& o = tw.create(name);
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<engine::BoxCollider2D>();  // 1 x 1
        return o;
    }
    engine::GameObject& uiButtonAt(engine::Vec2 at) {
        engine::GameObject& o = boxAt("button", at);
        o.addComponent<engine::UiButton>();
        return o;
    }

    testkit::TestWorld tw;
};

TEST_F(PieceRulesTest, APieceGoesBackWhenItWouldTakeAButtonsPressesOrLiesOutOfReach) {
    struct Case {
        const char* what;
        engine::Vec2 pieceAt;
        engine::Vec2 buttonAt;
        bool uiButton;     // else a game's own button
        bool handedOver;   // a game's button given to the test
        bool buttonShown;  // its object active and its button enabled
        bool back;
    };
    // Boxes of size 1 overlap when their middles are less than 1 apart on both axes: (5, 4) and
    // (5.8, 4.3) are 0.8 and 0.3 apart and overlap, while (6, 4) is exactly 1 away and only
    // touches. At the screen's edge the middle decides: 10.3 is out, 10.1 is in although that box
    // reaches to 10.6. Those rows keep the button at (1, 1), far enough away to play no part.
    const Case cases[] = {
        {"clear of everything", {5, 4}, {8, 4}, true, false, true, false},
        {"over a UI button", {5, 4}, {5.8f, 4.3f}, true, false, true, true},
        {"only touching a UI button", {5, 4}, {6, 4}, true, false, true, false},
        {"over a hidden UI button", {5, 4}, {5.8f, 4}, true, false, false, false},
        {"over a game's button", {5, 4}, {5.5f, 3.5f}, false, true, true, true},
        {"over an object the game did not name", {5, 4}, {5.5f, 3.5f}, false, false, true, false},
        {"its middle beyond the right edge", {10.3f, 4}, {1, 1}, true, false, true, true},
        {"its middle below the bottom", {5, -0.2f}, {1, 1}, true, false, true, true},
        {"half off the screen, its middle on it", {10.1f, 4}, {1, 1}, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& piece = boxAt("piece", c.pieceAt);
        // A UI button is found without being named. The plain box has only a collider, so it
        // counts only when it is in the list handed over.
        engine::GameObject& button =
            c.uiButton ? uiButtonAt(c.buttonAt) : boxAt("other", c.buttonAt);
        // A row with buttonShown false needs uiButton true, since the plain box has no UiButton to
        // switch off.
        if (!c.buttonShown) button.getComponent<engine::UiButton>()->setEnabled(false);
        std::vector<engine::GameObject*> named;
        if (c.handedOver) named.push_back(&button);
        EXPECT_EQ(mustGoBack(piece, named), c.back);
        if (!c.buttonShown) {
            // The second way of hiding: the component is on again but its object is inactive. Each
            // way alone must keep the button from counting.
            button.getComponent<engine::UiButton>()->setEnabled(true);
            button.setActive(false);
            EXPECT_EQ(mustGoBack(piece, named), c.back) << "inactive";
        }
        tw.world().destroy(piece);
        tw.world().destroy(button);
        // Clears the board for the next row. The button at (5.8, 4.3), for instance, would
        // otherwise still lie under the piece of the row after it.
        tw.step();
    }
}

TEST_F(PieceRulesTest, APieceIsLiftedAboveTheSceneryKeepingItsOwnOrder) {
    engine::GameObject& card = tw.create("card");
    card.addComponent<engine::SpriteRenderer>().setSortingOrder(2);
    engine::GameObject& word = tw.create("word", &card);
    word.addComponent<engine::TextLabel>("bee", 1.0f).setSortingOrder(3);
    shell::drag::drawAboveScenery(card);
    EXPECT_EQ(card.getComponent<engine::SpriteRenderer>()->sortingOrder(),
              shell::drag::kPieceOrder);
    // The whole piece moves up by one amount: card 2 and word 3 become kPieceOrder and kPieceOrder
    // + 1, so the word stays in front of its card.
    EXPECT_EQ(word.getComponent<engine::TextLabel>()->sortingOrder(), shell::drag::kPieceOrder + 1);

    engine::GameObject& high = tw.create("high");
    high.addComponent<engine::SpriteRenderer>().setSortingOrder(40);
    shell::drag::drawAboveScenery(high);
    // The lift only raises; a piece that is already high enough is not pulled down.
    EXPECT_EQ(high.getComponent<engine::SpriteRenderer>()->sortingOrder(), 40);

    // A UI piece is drawn above the world already; its order among the UI stays.
    engine::GameObject& canvas = tw.create("canvas");
    canvas.addComponent<engine::UiCanvas>();
    // Being under the canvas is what makes this a UI piece; its label is of the same kind as the
    // word's above, which was lifted.
    engine::GameObject& mark = tw.create("mark", &canvas);
    mark.addComponent<engine::TextLabel>(",", 1.0f).setSortingOrder(5);
    shell::drag::drawAboveScenery(mark);
    EXPECT_EQ(mark.getComponent<engine::TextLabel>()->sortingOrder(), 5);
}

}  // namespace
