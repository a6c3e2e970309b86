#pragma once
// The settings screen: the music switch, the buttons that ask the parent gate for an outward
// link, the credits and the way back to the menu. While enabled it listens for the gate's
// "PARENTGATERETURN" and opens the link of the answered key through engine::LinkOpener.
//
// Every button of the screen calls BtnTapped with its name.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace shell {

class SettingController : public engine::Component {
  public:
    // Escapes a text for a link: a blank becomes "%20"; bytes below 32 or above 126 and the
    // characters @ & ; : < > = ? " ' / \ ! # % + $ , { } | ^ [ ] ` become "%" and two lower-case
    // hexadecimal digits; every other byte stays.
    static std::string MyEscapeURL(std::string_view url);

    // The link opened for a link key of the gate's answer, or none for a key outside the table.
    std::optional<std::string> linkFor(std::string_view linkKey) const;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    void BtnTapped(const std::string& btnName);
    void OnParentGateReturn(const std::string& linkKey);

    std::string GplayBundleId;
    std::string AppName;
    bool musicToggle = false;
    engine::Ref<engine::GameObject> musicManager;
    engine::Ref<engine::GameObject> musicText;

  private:
    void switchMusic();
    void showMusicState();
    void askGate(const char* destination);
};

}  // namespace shell
