#pragma once
// The parent gate. A screen that wants to open an outward link sends "PARENTGATE" with a
// destination key; the gate shows its panel, gives its entry the focus and asks for a year of
// birth. An entry of exactly four characters that reads as a whole number within
// [oldestYear, validYear] closes the panel and answers for the pending key ("PARENTGATERETURN"
// with a link key, or "OnGoToLink" for the cross-promotion panel); anything else shakes the panel
// and then hides it, with no answer.
//
// Messages heard while enabled: "PARENTGATE" (string key), "PARENTGATEHIDE" (hide, no answer),
// "OnShakeParent" (shake, then hide). The panel must be an object other than the gate's own, so
// that hiding it leaves the gate listening.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/tween/ShakeTween.h"

namespace engine {
class AudioSource;
class GameObject;
class UiInputField;
}  // namespace engine

namespace shell {

class ParentLock : public engine::Component {
  public:
    // What approval of a destination key sends.
    struct Approval {
        const char* logLine;  // nullptr: none
        const char* message;
        engine::Payload payload;
    };
    // The answer for a destination key; none for a key outside the table (compared exactly).
    static std::optional<Approval> approvalFor(std::string_view key);

    // The platform's reading of a whole number: blanks allowed before and after, an optional
    // leading sign, decimal digits that fit a 32-bit integer.
    static std::optional<int> parseWholeNumber(std::string_view text);

    // The accepted years of birth: configuration values "gate.oldestYear" and "gate.validYear",
    // by default the current year minus 100 and minus 18, so that only an adult passes.
    static int configuredOldestYear();
    static int configuredValidYear();

    void start() override;
    void onEnable() override;
    void onDisable() override;

    // The confirm control: judges the entry.
    void checkYearBirth();
    // The close control: plays the gate's sound and hides the panel, with no answer.
    void closeTapped();

    // Scene values.
    engine::Ref<engine::GameObject> popUpPanel;
    engine::Ref<engine::UiInputField> textInput;
    int oldestYear = 0;
    int validYear = 0;
    float ShakeTime = 0.5f;
    int vibration = 100;
    engine::Vec3 positionVibrate{1.0f, 0.0f, 0.0f};

    // The pending destination key.
    std::string goingTo;

  private:
    void OnShowParentGate(const engine::Message& message);
    void OnHideParentGate();
    void OnShakeParent();
    void parentGateApproved();
    void closeParent();
    void setEntry(std::string text);
    void send(std::string type, engine::Payload payload);

    engine::Ref<engine::AudioSource> audioPlayer;
    engine::ShakeHandle shake_;
};

}  // namespace shell
