#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/Config.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/render/UiInputField.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "shell/gate/ParentGatePanel.h"
#include "shell/gate/ParentLock.h"
#include "tests/shell/menus/MenuWorld.h"

namespace menutest {
namespace {

class ParentLockTest : public MenuWorld {
  protected:
    void SetUp() override {
        MenuWorld::SetUp();
        {
            engine::World::BuildBatch batch(tw.world());
            lock_ = &shell::ParentGatePanel::build(tw.world());
        }
        lock_->oldestYear = 1920;
        lock_->validYear = 2006;
        tw.step();
        panel_ = lock_->popUpPanel.get();
        field_ = lock_->textInput.get();
        ASSERT_NE(panel_, nullptr);
        ASSERT_NE(field_, nullptr);
    }

    void ask(engine::Payload key) {
        engine::MessageDispatcher::get().send("PARENTGATE", std::move(key));
    }
    void enter(const std::string& text) {
        field_->setText(text);
        lock_->checkYearBirth();
    }
    bool shown() const { return panel_->activeSelf(); }

    shell::ParentLock* lock_ = nullptr;
    engine::GameObject* panel_ = nullptr;
    engine::UiInputField* field_ = nullptr;
};

TEST_F(ParentLockTest, OnlyFourCharactersThatReadAsAYearInTheBoundsPass) {
    struct Entry {
        const char* text;
        int oldest, valid;
        bool accepted;
        bool wrongYearLogged;
    };
    const Entry entries[] = {
        {"1920", 1920, 2006, true, false},    // lowest year itself
        {"2006", 1920, 2006, true, false},    // highest year itself
        {"1919", 1920, 2006, false, true},    // one below
        {"2007", 1920, 2006, false, true},    // one above
        {"199", 1920, 2006, false, false},    // three digits
        {"19999", 1920, 2006, false, false},  // five digits
        {"abcd", 1920, 2006, false, false},   // four letters
        {"19 8", 1920, 2006, false, false},   // a blank inside
        {" 199", 1920, 2006, false, true},    // reads as 199: out of bounds
        {"-199", 1920, 2006, false, true},    // reads as -199: out of bounds
        {" 199", 100, 2006, true, false},     // within these bounds
        {"-199", -500, 2006, true, false},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(std::string("'") + e.text + "'");
        lock_->oldestYear = e.oldest;
        lock_->validYear = e.valid;
        const int wrongBefore = tw.log().count("Year Entered Wrong");
        const int shakesBefore = tw.log().count("shake");
        tw.clearMessages();
        ask(std::string("RATING"));
        EXPECT_TRUE(shown());
        EXPECT_EQ(field_->text(), "");
        enter(e.text);
        EXPECT_EQ(tw.messages("PARENTGATERETURN").size(), e.accepted ? 1u : 0u);
        EXPECT_EQ(tw.log().count("Year Entered Wrong") - wrongBefore, e.wrongYearLogged ? 1 : 0);
        EXPECT_EQ(tw.log().count("shake") - shakesBefore, e.accepted ? 0 : 1);
        if (e.accepted) {
            EXPECT_FALSE(shown());
            EXPECT_EQ(field_->text(), "");
        } else {
            // The panel shakes, still shown, for half a second, then closes; the entry keeps the
            // refused text until the gate is asked again.
            EXPECT_TRUE(shown());
            tw.stepSeconds(0.6);
            EXPECT_FALSE(shown());
            EXPECT_EQ(field_->text(), e.text);
        }
    }
}

TEST_F(ParentLockTest, TypedTextStaysInsideTheEntry) {
    ask(std::string("rateme"));
    tw.step();
    ASSERT_TRUE(shown());
    tw.tap(field_->gameObject());
    ASSERT_TRUE(field_->isFocused());
    engine::UiInputField::typeText("WWWWWWWWWWWWWWWWWWWWWWWW");
    tw.step();
    const engine::Bounds entry = field_->gameObject().getComponent<engine::UiRect>()->bounds();
    const engine::Bounds shownText = field_->textComponent()->bounds();
    EXPECT_GE(shownText.min.x, entry.min.x);
    EXPECT_LE(shownText.max.x, entry.max.x);
    EXPECT_FALSE(field_->textComponent()->text().empty());
    // A mistyped year of five digits still reaches the check whole, and is refused.
    tw.clearMessages();
    enter("19855");
    EXPECT_EQ(tw.messages("OnShakeParent").size(), 1u);
}

// A parent who mistypes the year mends it with Backspace: the entry and what it shows lose the
// last character, and the mended year opens the gate.
TEST_F(ParentLockTest, BackspaceMendsAMistypedYear) {
    ask(std::string("RATING"));
    tw.step();
    ASSERT_TRUE(field_->isFocused());
    engine::UiInputField::typeText("19855");
    engine::UiInputField::backspace();
    EXPECT_EQ(field_->text(), "1985");
    EXPECT_EQ(field_->textComponent()->text(), "1985");
    tw.clearMessages();
    engine::UiInputField::submit();
    EXPECT_EQ(tw.messages("PARENTGATERETURN").size(), 1u);
    EXPECT_FALSE(shown());

    // Erasing past the start leaves the entry empty and ready for a year.
    ask(std::string("RATING"));
    tw.step();
    engine::UiInputField::typeText("7");
    for (int i = 0; i < 3; ++i) engine::UiInputField::backspace();
    EXPECT_EQ(field_->text(), "");
    EXPECT_EQ(field_->textComponent()->text(), "");
    engine::UiInputField::typeText("1990");
    tw.clearMessages();
    engine::UiInputField::submit();
    EXPECT_EQ(tw.messages("PARENTGATERETURN").size(), 1u);
}

TEST_F(ParentLockTest, ApprovalAnswersForTheDestinationKey) {
    struct Destination {
        const char* key;
        const char* logLine;  // nullptr: none
        const char* message;  // nullptr: nothing sent
        engine::Payload payload;
    };
    const Destination table[] = {
        {"ZQSITE", nullptr, "PARENTGATERETURN", std::string("zqsite")},
        {"RATING", "opening rating", "PARENTGATERETURN", std::string("rateme")},
        {"PRIVACY", "opening privacy", "PARENTGATERETURN", std::string("privacy")},
        {"LIKEUS", "opening likeus", "PARENTGATERETURN", std::string("likeus")},
        {"CONTACTUS", "opening contactus", "PARENTGATERETURN", std::string("contactus")},
        {"MOREGAMES", "opening moregames", "PARENTGATERETURN", std::string("moregames")},
        {"CROSSPROMO", nullptr, "OnGoToLink", 0},
        {"rating", nullptr, nullptr, {}},  // keys are case-sensitive
        {"ELSEWHERE", nullptr, nullptr, {}},
    };
    for (const Destination& d : table) {
        SCOPED_TRACE(d.key);
        const std::size_t linesBefore = tw.log().lines().size();
        ask(std::string(d.key));
        tw.clearMessages();
        enter("1990");
        EXPECT_FALSE(shown());
        const auto answers = tw.messages("PARENTGATERETURN");
        const auto goTo = tw.messages("OnGoToLink");
        ASSERT_EQ(answers.size() + goTo.size(), d.message ? 1u : 0u);
        if (d.message) {
            const engine::Message& m = answers.empty() ? goTo.front() : answers.front();
            EXPECT_EQ(m.type, d.message);
            EXPECT_EQ(m.payload, d.payload);
        }
        std::vector<std::string> newLines(tw.log().lines().begin() + static_cast<long>(linesBefore),
                                          tw.log().lines().end());
        const bool opened = std::any_of(newLines.begin(), newLines.end(),
                                        [](const auto& l) { return l.rfind("opening ", 0) == 0; });
        EXPECT_EQ(opened, d.logLine != nullptr);
        if (d.logLine) {
            EXPECT_NE(std::find(newLines.begin(), newLines.end(), d.logLine), newLines.end());
        }
    }
}

TEST_F(ParentLockTest, AskingAgainReplacesTheKeyAndOutlivesAnEarlierShake) {
    ask(std::string("LIKEUS"));
    ask(std::string("PRIVACY"));
    enter("1990");
    const auto answers = tw.messages("PARENTGATERETURN");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front().payload, engine::Payload(std::string("privacy")));

    // A wrong entry starts the shake; asking again while it runs keeps the new panel open.
    ask(std::string("RATING"));
    enter("12");
    tw.stepSeconds(0.2);
    ask(std::string("MOREGAMES"));
    tw.stepSeconds(1.0);
    EXPECT_TRUE(shown());
    EXPECT_NEAR(panel_->transform().localPosition().x, 512.0f, 1e-3);
    tw.clearMessages();
    enter("1990");
    ASSERT_EQ(tw.messages("PARENTGATERETURN").size(), 1u);
    EXPECT_EQ(tw.messages("PARENTGATERETURN").front().payload,
              engine::Payload(std::string("moregames")));
}

TEST_F(ParentLockTest, ClosingHidingAndOddPayloadsSendNoAnswer) {
    ask(std::string("RATING"));
    engine::MessageDispatcher::get().send("PARENTGATEHIDE", 0);
    EXPECT_FALSE(shown());

    ask(std::string("RATING"));
    const auto before = engine::HeadlessMixer::get().clipsPlayedOn("ParentGate").size();
    lock_->closeTapped();
    EXPECT_FALSE(shown());
    EXPECT_EQ(engine::HeadlessMixer::get().clipsPlayedOn("ParentGate").size(), before + 1);

    // A key that is not a text clears the entry and leaves the panel as it was.
    field_->setText("1990");
    ask(5);
    EXPECT_EQ(field_->text(), "");
    EXPECT_FALSE(shown());
    // No key at all: the panel asks, and approval sends nothing.
    ask({});
    EXPECT_TRUE(shown());
    enter("1990");
    EXPECT_FALSE(shown());
    EXPECT_TRUE(tw.messages("PARENTGATERETURN").empty());
    EXPECT_TRUE(tw.messages("OnGoToLink").empty());
}

// A parent at a keyboard: the gate opened from the settings screen takes the typed year at once,
// and Return does what the confirm button does.
using ParentGateKeysTest = MenuWorld;

TEST_F(ParentGateKeysTest, GateTakesTypingAtOnceAndReturnConfirms) {
    engine::Config::set("links.privacy", "https://maker.test/privacy");
    engine::Config::set("gate.oldestYear", "1920");
    engine::Config::set("gate.validYear", "2006");
    ASSERT_TRUE(load("SettingScreen"));
    tw.step();
    engine::GameObject* panel =
        tw.find("ParentGate")->getComponent<shell::ParentLock>()->popUpPanel.get();
    ASSERT_NE(panel, nullptr);

    for (const char* year : {"2015", "1990"}) {
        SCOPED_TRACE(year);
        tapObject("Button-privacy");
        ASSERT_TRUE(panel->activeSelf());
        tw.step(3);
        engine::UiInputField::typeText(year);
        EXPECT_EQ(tw.find("YearInput")->getComponent<engine::UiInputField>()->text(), year);
        engine::UiInputField::submit();
        tw.stepSeconds(1.0);
        EXPECT_FALSE(panel->activeSelf());
    }
    // The refused year shook the panel and opened nothing; the accepted one opened the link.
    EXPECT_EQ(tw.log().count("Year Entered Wrong"), 1);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links.front(), "https://maker.test/privacy");

    // With the panel hidden, typing and Return reach no entry and open nothing.
    engine::UiInputField::typeText("1990");
    engine::UiInputField::submit();
    EXPECT_EQ(links.size(), 1u);
}

TEST(ParentLockYears, DefaultRangeLetsOnlyAdultsPass) {
    const int oldest = shell::ParentLock::configuredOldestYear();
    const int valid = shell::ParentLock::configuredValidYear();
    EXPECT_EQ(valid - oldest, 82);
    EXPECT_GE(valid, 2006);
    engine::Config::set("gate.validYear", "1999");
    EXPECT_EQ(shell::ParentLock::configuredValidYear(), 1999);
    engine::Config::reset();
}

}  // namespace
}  // namespace menutest
