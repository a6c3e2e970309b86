// A game family that the application does not know, registered through the one registration
// point with its own table rows, is drawn by the scheduler, prompted, answered through NewTouch
// and replaced like every other game, and its category is offered by the level screen and
// shown by the stats screen, with no other file of the game or the shell touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/GameObject.h"
#include "platform/input/PointerInput.h"
#include "platform/input/Screen.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "shell/CategoryTable.h"
#include "shell/GameDecider.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/SceneObjects.h"
#include "tests/families/tally/TallyFamily.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/QuestionServices.h"
#include "tests/testkit/TestWorld.h"

namespace {

// Counts root objects only, adding each name comparison as 0 or 1; a group parented under another
// object would not be seen.
int tallyGroups(engine::World& w) {
    int n = 0;
    for (engine::GameObject* root : w.roots()) n += root->name() == "tally group";
    return n;
}

// Follows one question from the draw through a wrong tap, a right tap and the next question, then
// asks once more over the open one. The family is added after the guard is built, so that it
// counts as a change made under the guard.
TEST(NewFamilyTest, ARegisteredFamilyIsDrawnAskedAnsweredAndReplaced) {
    testkit::TestWorld::registerApplication();
    testkit::GlobalStateGuard guard;
    testkit::TestWorld tw;
    shell::GameRegistry::addFamily(tally::tallyFamily());
    // The level has to be set before the scene's first step, because the scheduler draws the first
    // question from the category it finds there.
    shell::MainAppManager::getOrCreate().setLevel(tally::kCategory);
    ASSERT_TRUE(tw.loadScene(shell::scenes::kGameScene));
    // Cleared before the first step, so that the front of the voice's history below is this
    // question's prompt.
    engine::HeadlessMixer::get().clearHistory();
    tw.step();  // the scheduler's start asks the first question

    auto* decider = tw.find(shell::objects::kGameManager)->getComponent<shell::GameDecider>();
    ASSERT_NE(decider->openGame(), nullptr);
    // The cast gives access to button() and right(), which the test needs to choose its taps.
    auto* game = dynamic_cast<tally::TallyGame*>(decider->openGame());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(tallyGroups(tw.world()), 1);
    tw.stepSeconds(0.5);
    EXPECT_EQ(engine::HeadlessMixer::get().clipsPlayedOn(testkit::kVoiceObject).front(),
              "audio/questions/what-is-the-missing-number");

    // Looks the avatar up on every call, so each check reads the state of that moment.
    const auto mascot = [&tw] {
        return tw.find(shell::objects::kCharacterAvatar)
            ->getComponent<engine::Animator>()
            ->currentState();
    };
    // The modulo keeps the index among the three buttons and off the right one: right 0 gives 1,
    // right 2 gives 0.
    engine::GameObject* wrong = game->button((game->right() + 1) % 3);
    // Read before the tap, since the drop of 6 units is measured from here.
    const float y = wrong->transform().position().y;
    tw.tap(*wrong);
    EXPECT_EQ(mascot(), "No");
    tw.stepSeconds(1.1);
    EXPECT_NEAR(wrong->transform().position().y, y - 6.0f, 1e-3) << "its row drops a wrong one";

    tw.tap(*game->button(game->right()));
    EXPECT_EQ(mascot(), "Yes");
    tw.stepSeconds(1.5);
    // Exactly one message also shows that the wrong tap before it did not end the question.
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    EXPECT_EQ(tallyGroups(tw.world()), 1) << "the next question, alone";

    // Asked again while open (as after an advert): replaced, not doubled.
    decider->decideWhichGame();
    // One frame for the old group to go; the count then shows a single group.
    tw.step();
    EXPECT_EQ(tallyGroups(tw.world()), 1);
}

// Offers rows that clash with the shell or with the tally family and expects a log line for each,
// with lookups still giving the earlier owner's rows.
TEST(NewFamilyTest, RowsThatTakeTheShellsOrAnotherFamilysPlaceAreLoggedAndUnused) {
    testkit::GlobalStateGuard guard;
    testkit::TestWorld tw;
    static constexpr std::array<shell::GameByDraw, 1> kGames{{{0, 0, "Intruder"}}};
    // Each row fails for its own reason: 3 is the shell's, tally::kCategory (21) is held by the
    // tally family, and -2 is negative.
    static constexpr std::array<shell::CategoryRow, 3> kCategories{
        {{3, "money again", false, 0, 0, kGames},
         {tally::kCategory, "tallies", false, 0, 0, kGames},
         {-2, "below", false, 0, 0, kGames}}};
    static constexpr std::array<shell::Route, 1> kRoutes{
        {{"multiply", "Intruder", shell::RouteArgument::None, shell::RouteArgument::None,
          shell::ColliderKind::Circle, false, false}}};
    static constexpr std::array<shell::PromptRow, 1> kPrompts{{{"spelling", {"audio/x"}}}};
    static const shell::GameFamily intruder{
        .name = "intruder",
        .categories = kCategories,
        .routes = kRoutes,
        .prompts = kPrompts,
    };
    const std::size_t before = shell::categoryRows().size();
    // The order matters: the tally family must already hold category 21 when the intruder asks for
    // it, as the later of the two is the one refused.
    shell::GameRegistry::addFamily(tally::tallyFamily());
    shell::GameRegistry::addFamily(intruder);
    for (const char* line :
         {"Family intruder: category 3 belongs to the shell",
          "Family intruder: category 21 is taken", "Family intruder: category -2 is below 0",
          "Family intruder: tap key multiply is taken",
          "Family intruder: prompt key spelling is taken"}) {
        EXPECT_TRUE(tw.log().contains(line)) << line;
    }
    // Lookups by category, tap key and prompt key are each checked, because a refused row could be
    // logged and still have replaced the owner's.
    EXPECT_EQ(shell::gameForDraw(*shell::categoryRow(3), 1), "CoinRecognitionGame");
    EXPECT_EQ(shell::gameForDraw(*shell::categoryRow(tally::kCategory), 0), "TallyGame");
    EXPECT_EQ(shell::categoryRow(-2), nullptr);
    const std::vector<const shell::CategoryRow*> rows = shell::categoryRows();
    ASSERT_EQ(rows.size(), before + 1) << "the tally's, and none of the intruder's";
    EXPECT_EQ(rows.back()->category, tally::kCategory);
    EXPECT_EQ(rows.back()->games.front().game, "TallyGame");
    EXPECT_EQ(shell::routeFor("multiply")->game, "MultiplyGame");
    // Had the intruder's row won, the first path would be audio/x.
    EXPECT_EQ((*shell::promptPaths("spelling", "cat", ""))[0], "audio/questions/spell-the-word");
}

// The window shapes a child meets, portrait and square too.
constexpr std::array<std::array<int, 2>, 5> kShapes{
    {{1024, 768}, {1920, 1080}, {1080, 1920}, {768, 1024}, {1000, 1000}}};

// The screen size is shared by the whole program, so it is put back in a destructor, which also
// runs when a failed ASSERT leaves the test early. Declared before the world, it acts after the
// world is gone.
struct ShapeGuard {
    ~ShapeGuard() {
        engine::Screen::setSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    }
};

// The window in world units, a pixel smaller each way so rounding does not count.
engine::Bounds windowInWorld() {
    const engine::CameraView view = engine::Camera::mainView();
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // Screen y grows downward here: the bottom left corner is (0, height) and the top right is
    // (width, 0).
    const engine::Vec3 bottomLeft = view.screenToWorldPoint({0, h, 0});
    const engine::Vec3 topRight = view.screenToWorldPoint({w, 0, 0});
    // World units per pixel, taken from the height and used for both axes.
    const float pixel = (topRight.y - bottomLeft.y) / h;
    // The box reaches one pixel past the window on every side, so an edge that rounding puts just
    // outside still passes. The huge z range is not read by inside().
    return {{bottomLeft.x - pixel, bottomLeft.y - pixel, -1e9f},
            {topRight.x + pixel, topRight.y + pixel, 1e9f}};
}

// Compares x and y only, and a box flush with the room's edge counts as inside.
bool inside(const engine::Bounds& box, const engine::Bounds& room) {
    return box.min.x >= room.min.x && box.max.x <= room.max.x && box.min.y >= room.min.y &&
           box.max.y <= room.max.y;
}

// Strict comparisons let neighbours touch: spans 0 to 2 and 2 to 4 give 2 > 2, which is no
// overlap. Depth is ignored.
bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return std::min(a.max.x, b.max.x) > std::max(a.min.x, b.min.x) &&
           std::min(a.max.y, b.max.y) > std::max(a.min.y, b.min.y);
}

// Every category button of the level screen: whole in the window, apart from the others, its
// label within it, and a tap on its middle reaches it.
void expectButtonsWhole(testkit::TestWorld& tw, const std::vector<int>& categories) {
    const engine::Bounds window = windowInWorld();
    std::vector<engine::Bounds> placed;
    for (int category : categories) {
        const std::string name = "CategoryButton" + std::to_string(category);
        engine::GameObject* button = tw.find(name);
        ASSERT_NE(button, nullptr) << name;
        const engine::Bounds box = button->getComponent<engine::UiRect>()->bounds();
        EXPECT_TRUE(inside(box, window)) << name << " is cut off";
        // Comparing with the buttons already placed covers each pair once.
        for (const engine::Bounds& other : placed) {
            EXPECT_FALSE(overlap(box, other)) << name << " meets another button";
        }
        placed.push_back(box);
        const engine::Vec3 middle = box.center();
        // The hit must be the button object itself; anything else lying over its middle, even a
        // child, fails here.
        EXPECT_EQ(engine::PointerInput::get().hitTest({middle.x, middle.y}), button)
            << "a tap on the middle of " << name;
        for (engine::UiText* label : button->getComponentsInChildren<engine::UiText>()) {
            EXPECT_TRUE(inside(label->bounds(), box)) << name << " \"" << label->text() << "\"";
        }
    }
}

// The level screen at every window shape: the buttons of `categories` whole at each, and what
// `alsoAtEachShape` checks there.
void expectLevelScreenWholeAtEveryShape(
    testkit::TestWorld& tw, const std::vector<int>& categories,
    const std::function<void()>& alsoAtEachShape = [] {}) {
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Set before the scene is loaded, and the scene is loaded anew for each shape, so that
        // every layout is built for its own window size.
        engine::Screen::setSize(width, height);
        ASSERT_TRUE(tw.loadScene(shell::scenes::kLevelScreen));
        tw.stepSeconds(1.5);
        // A failed ASSERT in there leaves only that helper, so alsoAtEachShape and the remaining
        // shapes still run.
        expectButtonsWhole(tw, categories);
        alsoAtEachShape();
    }
}

// The text written on a picture, or "" when there is none.
std::string labelOn(const engine::GameObject* picture) {
    // A null picture and a picture without a Label child both give "". A Label that is found must
    // carry a UiText.
    const engine::Transform* label = picture ? picture->transform().find("Label") : nullptr;
    return label ? label->gameObject().getComponent<engine::UiText>()->text() : "";
}

// The category numbers in the order categoryChoices() gives them, read afresh on each call, so
// calls before and after addFamily can be compared.
std::vector<int> offered() {
    std::vector<int> out;
    for (const shell::CategoryChoice& c : shell::categoryChoices()) out.push_back(c.category);
    return out;
}

TEST(NewFamilyTest, TheLevelScreenOffersTheFamilysCategoryWholeAtEveryWindowShape) {
    testkit::TestWorld::registerApplication();
    testkit::GlobalStateGuard guard;
    ShapeGuard shape;
    testkit::TestWorld tw;
    const std::size_t before = offered().size();
    shell::GameRegistry::addFamily(tally::tallyFamily());
    const std::vector<int> categories = offered();
    ASSERT_EQ(categories.size(), before + 1);
    // A failed ASSERT inside the helper returns from the helper alone. This wrapper stops the test
    // too, before the tap below dereferences a button that may not exist.
    ASSERT_NO_FATAL_FAILURE(expectLevelScreenWholeAtEveryShape(tw, categories, [&tw] {
        // Without a picture of its own the button is the plain tile with its meaning on it.
        EXPECT_EQ(labelOn(tw.find("CategoryButton21")), "tallies");
        EXPECT_EQ(labelOn(tw.find("CategoryButton1")), "") << "the shell's have their pictures";
    }));

    // The level screen from the last shape, 1000 by 1000, is still loaded, so the tap is made in
    // that window.
    tw.tap(*tw.find("CategoryButton21"));
    tw.step();
    EXPECT_EQ(tw.world().sceneName(), shell::scenes::kGameScene);
    EXPECT_EQ(shell::MainAppManager::Instance()->getLevel(), tally::kCategory);
    auto* decider = tw.find(shell::objects::kGameManager)->getComponent<shell::GameDecider>();
    ASSERT_NE(decider->openGame(), nullptr);
    EXPECT_EQ(decider->openGame()->className(), "TallyGame");
}

// Adds twelve categories with a long meaning at once, to crowd the buttons and their labels far
// more than a single family does.
TEST(NewFamilyTest, ManyCategoriesShareTheLevelScreensRoomWholeAtEveryWindowShape) {
    testkit::TestWorld::registerApplication();
    testkit::GlobalStateGuard guard;
    ShapeGuard shape;
    testkit::TestWorld tw;
    static constexpr std::array<shell::GameByDraw, 1> kGames{{{0, 0, "TallyGame"}}};
    // Filled by a lambda called on the spot, so the table is a compile-time constant. The
    // categories run from 30 to 41, clear of the tally family's 21 and the shell's own.
    static constexpr auto kRows = [] {
        std::array<shell::CategoryRow, 12> rows{};
        for (int i = 0; i < 12; ++i)
            rows[i] = {30 + i, "synonyms and antonyms", false, 0, 0, kGames};
        return rows;
    }();
    static const shell::GameFamily many{.name = "many", .categories = kRows};
    const std::size_t before = offered().size();
    shell::GameRegistry::addFamily(many);
    const std::vector<int> categories = offered();
    ASSERT_EQ(categories.size(), before + 12);
    // Nothing follows that relies on the screen, so a fatal failure inside needs no extra stop
    // here.
    expectLevelScreenWholeAtEveryShape(tw, categories);
}

TEST(NewFamilyTest, TheStatsScreenCountsAndListsTheFamilysCategory) {
    testkit::TestWorld::registerApplication();
    testkit::GlobalStateGuard guard;
    testkit::TestWorld tw;
    // A missing object gives a text that names it, so the comparison fails readably instead of
    // dereferencing null.
    const auto text = [&tw](const std::string& name) {
        engine::GameObject* o = tw.find(name);
        return o ? o->getComponent<engine::UiText>()->text() : "(no " + name + ")";
    };
    ASSERT_TRUE(tw.loadScene(shell::scenes::kStatsScene));
    // 12 with the application's own categories alone.
    const std::size_t kinds = shell::categoryRows().size();
    EXPECT_EQ(text("Note"), std::to_string(kinds) + " kinds of questions, and two mixed games.");

    shell::GameRegistry::addFamily(tally::tallyFamily());
    // Loaded again because the family was added while the screen was already open, and the new
    // note is expected from a fresh load.
    ASSERT_TRUE(tw.loadScene(shell::scenes::kStatsScene));
    tw.step();
    EXPECT_EQ(text("Note"),
              std::to_string(kinds + 1) + " kinds of questions, and two mixed games.");
    engine::GameObject* board = tw.find("Board");
    ASSERT_NE(board, nullptr);
    // Measured once in the summary and used for the detailed report as well, so both views are
    // held to the same panel.
    const engine::Bounds panel = board->getComponent<engine::UiRect>()->bounds();
    // The summary: every category's picture within the panel, the family's with its meaning.
    for (int category : offered()) {
        engine::GameObject* picture = tw.find("Category" + std::to_string(category));
        ASSERT_NE(picture, nullptr) << category;
        EXPECT_TRUE(inside(picture->getComponent<engine::UiRect>()->bounds(), panel)) << category;
    }
    EXPECT_EQ(labelOn(tw.find("Category21")), "tallies");
    // The detailed report: every row, the family's too, within the panel.
    tw.tap(*tw.find("detailedReportBtn"));
    tw.step();
    // The report names its objects Picture and Name plus the category number, where the summary
    // uses Category plus the number.
    for (const shell::CategoryRow* row : shell::categoryRows()) {
        const std::string number = std::to_string(row->category);
        engine::GameObject* picture = tw.find("Picture" + number);
        ASSERT_NE(picture, nullptr) << number;
        EXPECT_TRUE(inside(picture->getComponent<engine::UiRect>()->bounds(), panel)) << number;
        EXPECT_TRUE(
            inside(tw.find("Name" + number)->getComponent<engine::UiText>()->bounds(), panel))
            << number;
    }
    // The report starts the meaning with a capital, while the summary's label shows it as written
    // in the row, "tallies".
    EXPECT_EQ(text("Name21"), "Tallies");
}

}  // namespace
