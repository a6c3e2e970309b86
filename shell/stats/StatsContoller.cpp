/*
 * Drives three views behind three tabs. start looks the objects up by name and shows the summary;
 * after that TapButton moves the highlight and statsScreenBtn resets the screen and slides the
 * panel in, both switching views through showViews. The lookups are not repeated, so an object
 * missing at start makes the methods that need it log and return.
 */
#include "shell/stats/StatsContoller.h"

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/UiText.h"
#include "platform/tween/Tween.h"
#include "shell/menus/SceneNames.h"

namespace shell {
namespace {

engine::Ref<engine::GameObject> findObject(const char* name) {
    return engine::refTo(engine::world().find(name));
}

struct Tab {
    const char* caption;
    // A pointer to member lets one static table serve whichever instance is tapped; the object
    // itself is read at the tap.
    engine::Ref<engine::GameObject> StatsContoller::*button;
};

}  // namespace

void StatsContoller::start() {
    statsCanvas = findObject("summaryBtn");
    detaildCanvas = findObject("detailedReportBtn");
    actionCanvas = findObject("ActionBtn");
    blueBtn = findObject("summaryBlueBtn");
    summaryViews = findObject("SummaryView");
    // The views that start hidden are looked up while the scene still shows them all.
    DetailViews = findObject("DetaildView");
    ActiveView = findObject("ActionView");
    statsPanel = findObject("statsPanel");
    showViews(true, false, false);
}

bool StatsContoller::showViews(bool summary, bool detailed, bool action) {
    engine::GameObject* views[] = {summaryViews.get(), DetailViews.get(), ActiveView.get()};
    const bool shown[] = {summary, detailed, action};
    for (int i = 0; i < 3; ++i) {
        // Views are switched in order, so those ahead of a missing one have already changed when
        // false is returned.
        if (!views[i]) {
            engine::Log::write("StatsContoller: a view is missing");
            return false;
        }
        views[i]->setActive(shown[i]);
    }
    return true;
}

void StatsContoller::TapButton(int num) {
    static const std::array<Tab, 3> kTabs = {{
        {"Summary", &StatsContoller::statsCanvas},
        {"Detailed Report", &StatsContoller::detaildCanvas},
        {"Action", &StatsContoller::actionCanvas},
    }};
    // Checked before num - 1 becomes an index: 1 to 3 map to entries 0 to 2.
    if (num < 1 || num > 3) return;
    const Tab& tab = kTabs[static_cast<std::size_t>(num - 1)];
    engine::GameObject* highlight = blueBtn.get();
    engine::GameObject* target = (this->*tab.button).get();
    if (!highlight || !target) {
        engine::Log::write("StatsContoller: a tab is missing");
        return;
    }
    // Highlight, tab and caption are all found before anything changes, so a tap that fails here
    // leaves the highlight as it was.
    engine::UiText* caption = highlight->getComponentInChildren<engine::UiText>();
    if (!caption) {
        engine::Log::write("StatsContoller: the highlight has no caption");
        return;
    }
    caption->setText(tab.caption);
    highlight->transform().setPosition(target->transform().position());
    showViews(num == 1, num == 2, num == 3);
}

void StatsContoller::statsScreenBtn() {
    engine::GameObject* summary = summaryViews.get();
    engine::GameObject* panel = statsPanel.get();
    if (!summary || !panel) {
        engine::Log::write("StatsContoller: the summary view or the panel is missing");
        return;
    }
    // Off and on again, so that what the summary view shows starts afresh.
    summary->setActive(false);
    summary->setActive(true);
    if (!showViews(true, false, false)) return;
    // Placed before the tween is made, so that the panel rises from y -170 to 170, a way of 340
    // units.
    panel->transform().setPosition(kPanelStart);
    engine::Tween::moveTo(*panel, {{"y", kPanelShownY}, {"time", 1.0f}, {"delay", 0.5f}});
}

void StatsContoller::homeBtn() {
    engine::world().loadScene(scenes::kMenuScreen);
}

}  // namespace shell
