#pragma once
// The stats screen: three tabs ("summaryBtn", "detailedReportBtn", "ActionBtn") with a highlight
// ("summaryBlueBtn") that sits on the chosen tab and carries its caption, the three views they
// switch between ("SummaryView", "DetaildView", "ActionView"), and the panel ("statsPanel") that
// rises into view. All eight objects are found by name at start.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace shell {

class StatsContoller : public engine::Component {
  public:
    // Where the panel is put before it rises, and the height it rises to (world units).
    static constexpr engine::Vec3 kPanelStart{331.0f, -170.0f, 0.0f};
    static constexpr float kPanelShownY = 170.0f;

    void start() override;

    // Tabs 1, 2 and 3; any other number changes nothing.
    void TapButton(int num);
    // Resets the views and slides the panel in, half a second from now, in one second.
    void statsScreenBtn();
    // Back to the menu, silently.
    void homeBtn();

    engine::Ref<engine::GameObject> statsCanvas;
    engine::Ref<engine::GameObject> detaildCanvas;
    engine::Ref<engine::GameObject> actionCanvas;
    engine::Ref<engine::GameObject> blueBtn;
    engine::Ref<engine::GameObject> summaryViews;
    engine::Ref<engine::GameObject> DetailViews;
    engine::Ref<engine::GameObject> ActiveView;
    engine::Ref<engine::GameObject> statsPanel;

  private:
    // Shows one view of three (1 summary, 2 detailed, 3 action), in that order.
    bool showViews(bool summary, bool detailed, bool action);
};

}  // namespace shell
