// "StatsScene": the grown-ups' overview. Three tabs on the left switch the views of the panel on
// the right. This screen's camera shows one world unit per reference pixel (it sits at
// (512, 384) with size 384), so the panel's world positions are those of the 1024 x 768 frame.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/UiCover.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/CategoryPictures.h"
#include "scenes/ShellScenes.h"
#include "shell/CategoryTable.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/ScreenBuilder.h"
#include "shell/menus/StartUpServices.h"
#include "shell/stats/StatsContoller.h"

namespace scenes::shellscenes {
namespace {

using shell::screen::addButton;
using shell::screen::addImage;
using shell::screen::addText;
using shell::screen::pictureOr;

// The panel's size in frame pixels. The board is drawn at this size and the views are centred by
// its halves, so both follow a change made here.
constexpr engine::Vec2 kPanelSize{662, 490};
constexpr float kTabX = 165.0f;
// The tab heights, from top to bottom. One index picks from this array, the names and the
// captions, so all three must keep the same order.
constexpr float kTabY[3] = {560.0f, 440.0f, 320.0f};
const char* const kTabNames[3] = {"summaryBtn", "detailedReportBtn", "ActionBtn"};
const char* const kTabCaptions[3] = {"Summary", "Detailed Report", "Action"};

// A view: a child of the panel that fills it, with a heading.
engine::GameObject& addView(engine::World& world, engine::GameObject& panel, const char* name,
                            const char* heading) {
    engine::GameObject& view = world.createObject(name, &panel);
    // The panel's origin is its bottom left corner, so half its size puts the view's origin in the
    // middle, at (331, 245). Everything inside a view is then placed from the centre, with y from
    // -245 to 245.
    view.transform().setLocalPosition({kPanelSize.x * 0.5f, kPanelSize.y * 0.5f, 0});
    addText(world, view, "Heading", {0, 190}, heading, 40.0f, shell::screen::kInk)
        .setSortingOrder(2);
    return view;
}

// Raises the first character only; an empty text comes back empty. The cast to unsigned char is
// needed because std::toupper is undefined for negative values other than EOF, which a plain char
// can hold.
std::string capitalised(std::string_view text) {
    std::string out(text);
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// Fills the panel with its three views, all at the same place on top of one another. The first two
// are built from the category table, so they grow with it, while the tips in the third are fixed.
void buildViews(engine::World& world, engine::GameObject& panel) {
    engine::GameObject& summary = addView(world, panel, "SummaryView", "All the games");
    // Every category as the level screen shows it, seven to a row and up to three rows at full
    // size.
    const std::vector<shell::CategoryChoice> choices = shell::categoryChoices();
    const int count = static_cast<int>(choices.size());
    const scenes::CategoryGrid grid(count, 7, 3);
    const float size = 76.0f * grid.scale();
    // Tracks the centre of the lowest picture so that the note can be placed under the grid. It
    // starts at 90, the height the grid's offsets are added to, which also covers an empty list.
    float lowest = 90.0f;
    for (int i = 0; i < count; ++i) {
        const shell::CategoryChoice choice = choices[static_cast<std::size_t>(i)];
        const engine::Vec2 at = grid.offset(i, {84.0f, 95.0f});
        engine::GameObject& picture =
            addImage(world, summary, "Category" + std::to_string(choice.category),
                     {at.x, 90.0f + at.y}, {size, size}, scenes::categoryPicture(choice.category));
        picture.getComponent<engine::UiImage>()->setSortingOrder(2);
        scenes::labelPlainTile(world, picture, choice, size);
        lowest = std::min(lowest, 90.0f + at.y);
    }
    const std::vector<const shell::CategoryRow*> rows = shell::categoryRows();
    // The note stays at -130 unless the grid reaches too far down; then it goes 32 below the
    // lowest picture's edge. With pictures of 76, a lowest centre of -50 gives -120, so -130 is
    // used, while a lowest centre of -90 gives -160. Only the number follows the table; the "two
    // mixed games" are fixed text.
    addText(world, summary, "Note", {0, std::min(-130.0f, lowest - size * 0.5f - 32.0f)},
            std::to_string(rows.size()) + " kinds of questions, and two mixed games.", 28.0f,
            shell::screen::kInk)
        .setSortingOrder(2);

    // Two columns of six lines at full size; more lines are closer and smaller.
    engine::GameObject& detailed = addView(world, panel, "DetaildView", "What each game teaches");
    // Half the rows, rounded up, but at least 6. Twelve rows give 6 lines at scale 1; seventeen
    // give 9 lines at scale 0.67. Rounding up keeps every row within two columns.
    const int lines = std::max(6, static_cast<int>(rows.size() + 1) / 2);
    const float scale = 6.0f / static_cast<float>(lines);
    int index = 0;
    for (const shell::CategoryRow* row : rows) {
        const int column = index / lines;
        const int line = index % lines;
        const float x = -300.0f + 305.0f * static_cast<float>(column);
        // The spacing shrinks as lines are added, so the list keeps about the same height: 6 lines
        // end at -160 and 9 lines near -179, both above the panel's bottom edge at -245.
        const float y = 130.0f - 58.0f * scale * static_cast<float>(line);
        const std::string number = std::to_string(row->category);
        addImage(world, detailed, "Picture" + number, {x + 20.0f, y}, {44 * scale, 44 * scale},
                 scenes::categoryPicture(row->category))
            .getComponent<engine::UiImage>()
            ->setSortingOrder(2);
        // The lettering stops shrinking at 0.8 of full size, which is 16.8, although pictures and
        // spacing go on shrinking. The name starts at x + 48, just right of the picture, whose
        // edge is at x + 42 at full size.
        engine::UiText& label =
            addText(world, detailed, "Name" + number, {x + 48.0f, y}, capitalised(row->meaning),
                    21.0f * std::max(scale, 0.8f), shell::screen::kInk);
        // Anchored at its left end, so names of different lengths in a column begin at the same x.
        label.setAnchor(engine::TextAnchor::MiddleLeft);
        label.setAlignment(engine::TextAlignment::Left);
        label.setSortingOrder(2);
        ++index;
    }

    engine::GameObject& action = addView(world, panel, "ActionView", "Playing together");
    const char* const tips[] = {
        "Play a few questions side by side.",
        "Praise every try, not only right answers.",
        "When a game feels easy, pick a new one.",
        "Short, frequent games work best.",
    };
    // The count must match the number of tips above. They stand 70 apart, at y 100, 30, -40 and
    // -110.
    for (int i = 0; i < 4; ++i) {
        addText(world, action, "Tip" + std::to_string(i + 1), {0, 100.0f - 70.0f * i}, tips[i],
                30.0f, shell::screen::kInk)
            .setSortingOrder(2);
    }
}

// Sets up the camera and services, then the controller, because the home, report and tab buttons
// all bind their taps to it. The panel and its views come last.
void build(engine::World& world) {
    shell::screen::addCamera(world, {512.0f, 384.0f, -10.0f}, 384.0f);
    shell::StartUpServices::ensure(world);

    engine::GameObject& controllerObject = world.createObject("StatsController");
    auto& controller = controllerObject.addComponent<shell::StatsContoller>();

    engine::GameObject& canvas = shell::screen::addCanvas(world, "Canvas");
    // In proportion, covering the window beside the frame at every shape.
    engine::GameObject& background =
        addImage(world, canvas, "background", {512, 384}, {1024, 768},
                 pictureOr("ui/background", 1024, 768, {0.62f, 0.85f, 1.0f, 1.0f}));
    // Far below the other orders used in this scene, so that the background stays behind them.
    background.getComponent<engine::UiImage>()->setSortingOrder(-20);
    background.addComponent<engine::UiCover>(engine::Vec2{1024, 768});
    addText(world, canvas, "Title", {512, 712}, "Progress report", 56.0f, shell::screen::kInk);

    engine::GameObject& home =
        addButton(world, canvas, "HomeButton", {66, 700}, {100, 103},
                  pictureOr("ui/button-home", 120, 124, {0.95f, 0.55f, 0.15f, 1}), {});
    shell::screen::onTap(home, controller, [](shell::StatsContoller& c) { c.homeBtn(); });
    shell::screen::pinToWindow(home, {-1, 1});

    engine::GameObject& replay =
        addButton(world, canvas, "ReportButton", {958, 700}, {100, 103},
                  pictureOr("ui/button-play-again", 120, 124, {0.3f, 0.75f, 0.35f, 1}), {});
    shell::screen::onTap(replay, controller, [](shell::StatsContoller& c) { c.statsScreenBtn(); });
    // {1, 1} is the top right corner. The button mirrors the home button: 958 is 66 from the right
    // edge of the 1024 frame.
    shell::screen::pinToWindow(replay, {1, 1});

    for (int i = 0; i < 3; ++i) {
        engine::GameObject& tab =
            addButton(world, canvas, kTabNames[i], {kTabX, kTabY[i]}, {280, 84},
                      pictureOr("ui/button-wide", 340, 96, {0.25f, 0.6f, 0.95f, 1}), {});
        // TapButton counts from 1: "Summary" sends 1, "Detailed Report" 2 and "Action" 3.
        shell::screen::onTap(tab, controller,
                             [num = i + 1](shell::StatsContoller& c) { c.TapButton(num); });
        addText(world, tab, "Caption", {0, 4}, kTabCaptions[i], 30.0f, shell::screen::kWhite);
    }
    // The highlight covers the chosen tab and shows its caption; taps pass through to the tab.
    engine::GameObject& highlight =
        addImage(world, canvas, "summaryBlueBtn", {kTabX, kTabY[0]}, {296, 92},
                 pictureOr("ui/button-orange", 220, 96, {0.95f, 0.55f, 0.15f, 1}));
    // Order 3 with its caption at 4 keeps the highlight above the tabs. It starts on the first
    // tab, with that tab's caption, and its 296 x 92 overlaps the 280 x 84 tab by 8 at each side
    // and 4 above and below.
    highlight.getComponent<engine::UiImage>()->setSortingOrder(3);
    addText(world, highlight, "Caption", {0, 4}, kTabCaptions[0], 32.0f, shell::screen::kWhite)
        .setSortingOrder(4);

    // The panel's pivot is its bottom left corner, at world (331, 170) once it has risen.
    engine::GameObject& panel = world.createObject("statsPanel", &canvas);
    // Both coordinates come from the controller's constants, so the layout and the controller
    // share one source for the panel's place. It is built at its shown height.
    panel.transform().setLocalPosition(
        {shell::StatsContoller::kPanelStart.x, shell::StatsContoller::kPanelShownY, 0});
    // An image is placed by its middle, so half the panel's size lines the board up with the
    // panel's bottom left origin.
    engine::GameObject& board =
        addImage(world, panel, "Board", {kPanelSize.x * 0.5f, kPanelSize.y * 0.5f}, kPanelSize,
                 pictureOr("ui/panel", 600, 420, {1, 1, 1, 1}));
    board.getComponent<engine::UiImage>()->setSortingOrder(1);
    buildViews(world, panel);
}

}  // namespace

void registerStatsScene() {
    engine::World::registerScene(std::string(shell::scenes::kStatsScene), build);
}

}  // namespace scenes::shellscenes
