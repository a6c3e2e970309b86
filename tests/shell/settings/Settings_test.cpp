/*
 * Drives the settings and credits screens by tapping named objects in a loaded scene, and checks
 * the links, messages, labels and stored choice that follow. A link button first makes the parent
 * gate ask; the address lands in `links` after passGate has entered a year and confirmed it. Some
 * tests skip the taps and send a message, or call the controller or the rating popup directly. A
 * scene must be opened before anything in it is tapped, and `links` is emptied between taps so
 * that its size speaks for one tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Config.h"
#include "platform/core/GameObject.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiInputField.h"
#include "platform/render/UiText.h"
#include "platform/storage/Preferences.h"
#include "shell/MusicManager.h"
#include "shell/settings/RatePopup.h"
#include "shell/settings/SettingController.h"
#include "tests/shell/menus/MenuWorld.h"

namespace menutest {
namespace {

using shell::SettingController;

// Escaped bytes come out as a percent sign and two lower-case hex digits, and a space becomes %20
// rather than a plus sign.
TEST(MyEscapeURL, EscapesATextForALink) {
    const std::pair<const char*, const char*> cases[] = {
        {"Your Message:", "Your%20Message%3a"},
        {"Feedback for Learning Game Gplay", "Feedback%20for%20Learning%20Game%20Gplay"},
        {"a+b c", "a%2bb%20c"},  // a plus sign of the text stays escaped
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"AZaz09-_.~()*", "AZaz09-_.~()*"},  // everything else stays
        {"\t\n\x7f", "%09%0a%7f"},
        {"\xc3\xa9t\xc3\xa9", "%c3%a9t%c3%a9"},  // UTF-8 bytes
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SettingController::MyEscapeURL(text), escaped);
    }
}

class SettingsTest : public MenuWorld {
  protected:
    // The values go in before a test loads a scene, and the expected links are put together from
    // them: links.store and app.identifier make up the rateme address, and the space in "Test
    // Maker" turns into %20. With these two gate years 1990 passes and 2015 is refused.
    void SetUp() override {
        MenuWorld::SetUp();
        engine::Config::set("links.store", "https://store.test");
        engine::Config::set("links.developerName", "Test Maker");
        engine::Config::set("links.social", "https://social.test/maker");
        engine::Config::set("links.privacy", "https://maker.test/privacy");
        engine::Config::set("links.makerApps", "https://maker.test/apps");
        engine::Config::set("links.supportMail", "help@maker.test");
        engine::Config::set("app.identifier", "test.maker.game");
        engine::Config::set("app.productName", "Test Game");
        engine::Config::set("gate.oldestYear", "1920");
        engine::Config::set("gate.validYear", "2006");
    }

    // An ASSERT that fails in here leaves this helper alone, not the calling test, which then runs
    // on and fails at its own checks.
    void open(const char* scene) {
        ASSERT_TRUE(load(scene));
        tw.step();
    }

    // Passes the gate that the last tap asked for.
    void passGate(const char* year = "1990") {
        // find gives nullptr for a hidden panel too, so this also catches a gate that exists but
        // was not brought up.
        engine::GameObject* panel = tw.find("ParentGatePanel");
        ASSERT_NE(panel, nullptr) << "the gate is not asking";
        engine::GameObject* input = tw.find("YearInput");
        ASSERT_NE(input, nullptr);
        input->getComponent<engine::UiInputField>()->setText(year);
        tapObject("ConfirmButton");
    }

    // A missing label gives a text that matches no expected one, so the comparison fails readably
    // instead of crashing on a null pointer.
    std::string musicLabel() {
        engine::GameObject* text = tw.find("MusicText");
        return text ? text->getComponent<engine::UiText>()->text() : "<missing>";
    }
};

TEST_F(SettingsTest, EachLinkOpensOnlyAfterTheGate) {
    const std::pair<const char*, const char*> buttons[] = {
        {"rateme", "https://store.test/store/apps/details?id=test.maker.game"},
        {"moregames", "https://store.test/store/apps/developer?id=Test%20Maker&hl=en"},
        {"privacy", "https://maker.test/privacy"},
        {"likeus", "https://social.test/maker"},
        {"contactus",
         "mailto:help@maker.test?subject=Feedback%20for%20Test%20Game%20Gplay"
         "&body=Your%20Message%3a"},
    };
    // The screen is opened once for the whole table, so each row also shows that the gate can ask
    // again after an earlier pass.
    open("SettingScreen");
    for (const auto& [button, link] : buttons) {
        SCOPED_TRACE(button);
        links.clear();
        tapObject(std::string("Button-") + button);
        // Checked between the tap and the gate: a link opened too early would otherwise be counted
        // as the one expected below.
        EXPECT_TRUE(links.empty());
        passGate();
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links.front(), link);
    }
    // A wrong year opens nothing.
    links.clear();
    tapObject("Button-rateme");
    passGate("2015");
    // A second of game time goes by, so that a link opened with a delay would be seen as well.
    tw.stepSeconds(1.0);
    EXPECT_TRUE(links.empty());
}

TEST_F(SettingsTest, EachScreenOpensOnlyItsOwnLinkKeys) {
    open("SettingScreen");
    // The gate's answer is sent by hand, with a key this screen has no link for. The log line
    // shows that the message did arrive and was turned down by its key.
    engine::MessageDispatcher::get().send("PARENTGATERETURN", std::string("zqsite"));
    EXPECT_TRUE(links.empty());
    EXPECT_TRUE(tw.log().contains("fired PGreturn"));

    open("CreditScreen");
    // "rateme" names a button of the settings screen, so the credits screen must leave it alone.
    engine::MessageDispatcher::get().send("PARENTGATERETURN", std::string("rateme"));
    EXPECT_TRUE(links.empty());
    // The maker's name and the apps button lead to the same page through the gate.
    for (const char* target : {"MakerName", "OurAppsButton"}) {
        SCOPED_TRACE(target);
        links.clear();
        tapObject(target);
        EXPECT_TRUE(links.empty());
        passGate();
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links.front(), "https://maker.test/apps");
    }
}

// The choice is stored as 1 for on and 2 for off. Label, musicStatus, audio source and preference
// are compared after each of the first two taps, since they have to change together.
TEST_F(SettingsTest, MusicButtonSwitchesTheMusicAndStoresTheChoice) {
    open("SettingScreen");
    shell::MusicManager* music = shell::MusicManager::Instance();
    ASSERT_NE(music, nullptr);
    auto* source = music->gameObject().getComponent<engine::AudioSource>();
    EXPECT_TRUE(music->musicStatus);
    EXPECT_EQ(musicLabel(), "On");

    tapObject("Button-music");
    EXPECT_EQ(musicLabel(), "Off");
    EXPECT_FALSE(music->musicStatus);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(engine::Preferences::getInt("music"), 2);

    tapObject("Button-music");
    EXPECT_EQ(musicLabel(), "On");
    EXPECT_TRUE(music->musicStatus);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(engine::Preferences::getInt("music"), 1);

    // Opened with the music off, the screen says so.
    tapObject("Button-music");
    // Loading the scene again builds a new label, which has to follow the choice made before and
    // not the "On" of a first start.
    open("SettingScreen");
    EXPECT_EQ(musicLabel(), "Off");
}

TEST_F(SettingsTest, EveryButtonPlaysTheButtonSoundFirst) {
    open("SettingScreen");
    auto* controller = tw.find("SettingController")->getComponent<SettingController>();
    // Starts at -1, which no count of sounds plus one can equal, so the test fails if the listener
    // never runs.
    int soundsAtGate = -1;
    // The count is taken at the moment the gate is asked for; one more than before means the sound
    // was already played by then.
    engine::MessageDispatcher::get().addListener(
        "PARENTGATE", [&](const engine::Message&) { soundsAtGate = buttonSounds(); });
    int sounds = buttonSounds();
    controller->BtnTapped("privacy");
    EXPECT_EQ(soundsAtGate, sounds + 1);
    // "music" does its work without the gate, and the unknown and empty names match no button, yet
    // the sound is due for all three.
    for (const char* name : {"music", "no-such-button", ""}) {
        SCOPED_TRACE(name);
        sounds = buttonSounds();
        controller->BtnTapped(name);
        EXPECT_EQ(buttonSounds(), sounds + 1);
    }
}

TEST_F(SettingsTest, StarsChooseBetweenMailAndStore) {
    open("SettingScreen");
    auto* popup = tw.find("RatePopup")->getComponent<shell::RatePopup>();
    auto filled = [&] {
        int n = 0;
        for (const auto& star : popup->stars) {
            if (star->getComponent<engine::UiImage>()->sprite() == popup->fillStar) ++n;
        }
        return n;
    };
    // Old messages are cleared first, so the answer comes from this press alone. An empty string
    // means that the gate was not asked.
    auto askedFor = [&]() -> std::string {
        tw.clearMessages();
        popup->RateBtn();
        const auto asks = tw.messages("PARENTGATE");
        return asks.empty() ? "" : std::get<std::string>(asks.front().payload);
    };
    EXPECT_EQ(askedFor(), "CONTACTUS");  // no star chosen yet
    struct Rating {
        int star;
        int filled;
        const char* destination;
    };
    // Star numbers count from 0, so star 2 fills three. Stars 0 to 2 lead to mail, 3 and 4 to the
    // store. The rows build on each other: going from 2 to 0 must empty stars again, and 7 and -1
    // are kept in rateNum but leave the five filled by star 4 and ask for nothing.
    const Rating ratings[] = {
        {2, 3, "CONTACTUS"}, {0, 1, "CONTACTUS"}, {3, 4, "RATING"},
        {4, 5, "RATING"},    {7, 5, ""},          {-1, 5, ""},
    };
    for (const Rating& r : ratings) {
        SCOPED_TRACE(r.star);
        popup->goRateStar(r.star);
        EXPECT_EQ(popup->rateNum, r.star);
        EXPECT_EQ(filled(), r.filled);
        EXPECT_EQ(askedFor(), r.destination);
    }
}

TEST_F(SettingsTest, RatingPanelHidesAnAskingGateAndLeadsToTheStore) {
    open("SettingScreen");
    engine::GameObject* panel = tw.find("RateUsPanel");
    EXPECT_EQ(panel, nullptr);  // hidden until asked for
    tapObject("Button-privacy");
    ASSERT_NE(tw.find("ParentGatePanel"), nullptr);
    // Sent while the gate still asks about the privacy link; the panel has to take its place.
    engine::MessageDispatcher::get().send("RATEUSPOPUP");
    EXPECT_EQ(tw.find("ParentGatePanel"), nullptr);
    ASSERT_NE(tw.find("RateUsPanel"), nullptr);
    // Star5 is star number 4 of the popup, which leads to the store.
    tapObject("Star5");
    tapObject("RateButton");
    passGate();
    // A single link, the store's, also shows that the privacy request dropped earlier did not open
    // its page after all.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links.front(), "https://store.test/store/apps/details?id=test.maker.game");
}

}  // namespace
}  // namespace menutest
