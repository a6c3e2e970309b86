/*
 * Runs the settings screen: a tapped button flips the music, loads another scene, or asks the
 * parent gate before going outward. An outward link takes two messages: askGate sends a
 * destination, and the gate's answer arrives later as a key that linkFor turns into an address for
 * the link opener. start has to run before a mail or store link is built, because it reads the
 * product name and bundle identifier those links carry. The music state is held here as a copy of
 * the manager's, which switchMusic flips and hands back.
 */
#include "shell/settings/SettingController.h"

#include <cstdio>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/render/UiText.h"
#include "platform/web/AppInfo.h"
#include "platform/web/LinkOpener.h"
#include "shell/AudioManager.h"
#include "shell/MusicManager.h"
#include "shell/menus/SceneNames.h"
#include "shell/settings/OutwardLinks.h"

namespace shell {
namespace {

constexpr std::string_view kEscaped = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

}  // namespace

std::string SettingController::MyEscapeURL(std::string_view url) {
    // A blank is first written as "+" and every "+" then becomes "%20"; a plus sign of the text
    // is "%2b" by then, so the two steps amount to a blank written as "%20".
    std::string out;
    // Three characters per byte is the longest result, reached when each byte is escaped, so
    // appending does not outgrow the buffer.
    out.reserve(url.size() * 3);
    for (const char ch : url) {
        // Where char is signed, a byte such as 0xc3 would be negative and print as more than two
        // hexadecimal digits.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == ' ') {
            out += "%20";
        } else if (byte < 32 || byte > 126 || kEscaped.find(ch) != std::string_view::npos) {
            // Room for the percent sign, two digits and the closing null: '&' (0x26) gives "%26".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", byte);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<std::string> SettingController::linkFor(std::string_view linkKey) const {
    if (linkKey == "likeus") return OutwardLinks::socialPage();
    if (linkKey == "moregames") return OutwardLinks::developerPage();
    if (linkKey == "privacy") return OutwardLinks::privacyPage();
    if (linkKey == "contactus") {
        // Subject and body are escaped separately, so the "?" and "&" that divide the link stay as
        // they are. The body becomes "Your%20Message%3a".
        return "mailto:" + OutwardLinks::supportMail() +
               "?subject=" + MyEscapeURL("Feedback for " + AppName + " Gplay") +
               "&body=" + MyEscapeURL("Your Message:");
    }
    if (linkKey == "rateme") return OutwardLinks::storePage(GplayBundleId);
    return std::nullopt;
}

void SettingController::start() {
    musicManager = engine::refTo(engine::world().find(MusicManager::kObjectName));
    musicText = engine::refTo(engine::world().find("MusicText"));
    // Read ahead of the manager check, so the links are still complete in a scene without music.
    AppName = engine::AppInfo::productName();
    GplayBundleId = engine::AppInfo::identifier();
    engine::GameObject* music = musicManager.get();
    MusicManager* manager = music ? music->getComponent<MusicManager>() : nullptr;
    if (!manager) {
        engine::Log::write("SettingController: no MusicManager");
        return;
    }
    musicToggle = manager->musicStatus;
    showMusicState();
}

void SettingController::onEnable() {
    engine::MessageDispatcher::get().listen<std::string>(
        "PARENTGATERETURN", [this](const std::string& key) { OnParentGateReturn(key); }, this);
}

void SettingController::onDisable() {
    engine::MessageDispatcher::get().removeListeners(this);
}

void SettingController::askGate(const char* destination) {
    engine::MessageDispatcher::get().send("PARENTGATE", std::string(destination), &gameObject());
}

void SettingController::BtnTapped(const std::string& btnName) {
    AudioManager::playPopButton();
    // The destinations sent here are not the keys linkFor accepts: "rateme" asks the gate for
    // "RATING", while the store page opens for the answer "rateme".
    if (btnName == "likeus") {
        askGate("LIKEUS");
    } else if (btnName == "music") {
        switchMusic();
    } else if (btnName == "moregames") {
        askGate("MOREGAMES");
    } else if (btnName == "privacy") {
        askGate("PRIVACY");
    } else if (btnName == "contactus") {
        askGate("CONTACTUS");
    } else if (btnName == "rateme") {
        askGate("RATING");
    } else if (btnName == "close") {
        engine::world().loadScene(scenes::kMenuScreen);
    } else if (btnName == "credits") {
        engine::world().loadScene(scenes::kCreditScreen);
    }
}

void SettingController::showMusicState() {
    engine::GameObject* text = musicText.get();
    engine::UiText* label = text ? text->getComponent<engine::UiText>() : nullptr;
    if (!label) {
        engine::Log::write("SettingController: no MusicText label");
        return;
    }
    label->setText(musicToggle ? "On" : "Off");
}

void SettingController::switchMusic() {
    engine::GameObject* music = musicManager.get();
    MusicManager* manager = music ? music->getComponent<MusicManager>() : nullptr;
    // Checked before the flip, so the label and the copy stay unchanged when there is no manager
    // to switch.
    if (!manager) {
        engine::Log::write("SettingController: no MusicManager");
        return;
    }
    musicToggle = !musicToggle;
    showMusicState();
    // Plays (from the start) or stops the music, sets musicStatus and stores the setting now,
    // so the choice survives an application that is ended without a clean quit.
    manager->setMusicOn(musicToggle);
}

void SettingController::OnParentGateReturn(const std::string& linkKey) {
    engine::Log::write("fired PGreturn");
    if (const std::optional<std::string> link = linkFor(linkKey)) engine::LinkOpener::open(*link);
}

}  // namespace shell
