/*
 * Checks the stats screen: its three tabs, the panel that slides in after the report button, and
 * the way home. SetUp loads the scene and keeps pointers to the controller and to the one
 * highlight button that moves from tab to tab, so these hold just as long as that scene stays
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/UiText.h"
#include "shell/stats/StatsContoller.h"
#include "tests/shell/menus/MenuWorld.h"

namespace menutest {
namespace {

class StatsTest : public MenuWorld {
  protected:
    // A fatal failure here makes the test framework skip the test body, so the tests use both
    // pointers without checking them again.
    void SetUp() override {
        MenuWorld::SetUp();
        ASSERT_TRUE(load("StatsScene"));
        tw.step();
        controller_ = tw.find("StatsController")->getComponent<shell::StatsContoller>();
        highlight_ = tw.find("summaryBlueBtn");
        ASSERT_NE(highlight_, nullptr);
    }

    std::string caption() const {
        return highlight_->getComponentInChildren<engine::UiText>()->text();
    }
    // Which of the three views show, as "SDA" letters ('-' for hidden).
    std::string views() const {
        // With only the detail view active the result is "-D-", so one comparison also proves that
        // the other two are hidden.
        std::string out;
        const engine::GameObject* v[] = {controller_->summaryViews.get(),
                                         controller_->DetailViews.get(),
                                         controller_->ActiveView.get()};
        for (int i = 0; i < 3; ++i) out += v[i]->activeSelf() ? "SDA"[i] : '-';
        return out;
    }

    shell::StatsContoller* controller_ = nullptr;
    engine::GameObject* highlight_ = nullptr;
};

TEST_F(StatsTest, TabsMoveTheHighlightAndSwitchTheViews) {
    EXPECT_EQ(views(), "S--");
    struct Tab {
        int num;
        const char* caption;
        const char* tab;  // nullptr: nothing changes
        const char* views;
    };
    // The order matters, as each row starts from the state the last one left: 0 and 4 are no tabs
    // and must keep the caption, view and position of the row before.
    const Tab tabs[] = {
        {2, "Detailed Report", "detailedReportBtn", "-D-"},
        {0, "Detailed Report", nullptr, "-D-"},
        {3, "Action", "ActionBtn", "--A"},
        {4, "Action", nullptr, "--A"},
        {1, "Summary", "summaryBtn", "S--"},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.num);
        // Copied before the tap, as the highlight itself may move.
        const engine::Vec3 before = highlight_->transform().position();
        controller_->TapButton(t.num);
        EXPECT_EQ(caption(), t.caption);
        EXPECT_EQ(views(), t.views);
        const engine::Vec3 expected = t.tab ? tw.find(t.tab)->transform().position() : before;
        EXPECT_EQ(highlight_->transform().position(), expected);
    }
    // The tabs are bound to their numbers.
    tapObject("detailedReportBtn");
    // The loop ended on Summary, so this caption can come only from the tap.
    EXPECT_EQ(caption(), "Detailed Report");
}

TEST_F(StatsTest, PanelRisesHalfASecondAfterTheReportButton) {
    // Leaves the summary first, so that the "S--" below shows the report button switching back to
    // it.
    controller_->TapButton(3);
    engine::GameObject* panel = controller_->statsPanel.get();
    ASSERT_NE(panel, nullptr);
    controller_->statsScreenBtn();
    EXPECT_EQ(views(), "S--");
    EXPECT_EQ(panel->transform().position(), shell::StatsContoller::kPanelStart);
    // At 0.4 s the half-second wait is still on and y stays at -170; by 1.6 s in all the panel has
    // risen 340 units to 170.
    tw.stepSeconds(0.4);
    EXPECT_FLOAT_EQ(panel->transform().position().y, -170.0f);
    tw.stepSeconds(1.2);
    EXPECT_NEAR(panel->transform().position().y, 170.0f, 1e-3);
    EXPECT_FLOAT_EQ(panel->transform().position().x, 331.0f);
}

TEST_F(StatsTest, HomeButtonLeavesSilently) {
    // Drops messages from loading, so that any OnSceneOver found later would come from the tap.
    tw.clearMessages();
    const int sounds = buttonSounds();
    tapObject("HomeButton");
    EXPECT_EQ(scene(), "MenuScreenScene");
    EXPECT_EQ(buttonSounds(), sounds);
    EXPECT_TRUE(tw.messages("OnSceneOver").empty());
}

}  // namespace
}  // namespace menutest
