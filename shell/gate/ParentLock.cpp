/*
 * Runs the parent gate as a small exchange of messages. A request stores its destination key and
 * shows the panel; the confirm control then judges the typed year. A refusal goes out as a shake
 * message that this component also listens for, and the end of the shake hides the panel. An
 * approval hides the panel first, then looks the stored key up in a fixed table and sends the
 * answer found there.
 */
#include "shell/gate/ParentLock.h"

#include <array>
#include <chrono>
#include <climits>
#include <ctime>

#include "platform/audio/AudioSource.h"
#include "platform/core/Config.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/UiInputField.h"

namespace shell {
namespace {

// One row of the approval table: the key a request carries and what its approval sends.
struct Destination {
    std::string_view key;
    ParentLock::Approval approval;
};

// Built on first use and shared afterwards; callers get copies of its approvals. The payload type
// differs by row: the link rows carry a string, the last one an integer.
const std::array<Destination, 7>& destinations() {
    static const std::array<Destination, 7> table = {{
        {"ZQSITE", {nullptr, "PARENTGATERETURN", std::string("zqsite")}},
        {"RATING", {"opening rating", "PARENTGATERETURN", std::string("rateme")}},
        {"PRIVACY", {"opening privacy", "PARENTGATERETURN", std::string("privacy")}},
        {"LIKEUS", {"opening likeus", "PARENTGATERETURN", std::string("likeus")}},
        {"CONTACTUS", {"opening contactus", "PARENTGATERETURN", std::string("contactus")}},
        {"MOREGAMES", {"opening moregames", "PARENTGATERETURN", std::string("moregames")}},
        {"CROSSPROMO", {nullptr, "OnGoToLink", 0}},
    }};
    return table;
}

// The blanks the platform's number reading skips: space and the control characters tab to
// carriage return.
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int currentYear() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 124 means 2024.
    return local.tm_year + 1900;
}

}  // namespace

std::optional<ParentLock::Approval> ParentLock::approvalFor(std::string_view key) {
    for (const Destination& d : destinations()) {
        if (d.key == key) return d.approval;
    }
    return std::nullopt;
}

// Gives no value for empty or blank text, a lone sign, any other character among the digits, or a
// number outside the int range. " -42 " reads as -42, "4 2" as nothing.
std::optional<int> ParentLock::parseWholeNumber(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end) return std::nullopt;
    long long value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stops before a long run of digits can overflow the accumulator. The limit is one above
        // INT_MAX because 2147483648 is still valid after a minus sign; the check after the loop
        // refuses it without one.
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    return static_cast<int>(value);
}

int ParentLock::configuredOldestYear() {
    return engine::Config::getInt("gate.oldestYear", currentYear() - 100);
}

int ParentLock::configuredValidYear() {
    return engine::Config::getInt("gate.validYear", currentYear() - 18);
}

void ParentLock::start() {
    if (engine::GameObject* panel = popUpPanel.get()) panel->setActive(false);
    // The sound source is expected on the gate's own object; without one, closing is silent.
    audioPlayer = engine::refTo(gameObject().getComponent<engine::AudioSource>());
}

// The handlers capture this object directly, so they must not outlive it; passing it as owner lets
// onDisable remove them all in one call.
void ParentLock::onEnable() {
    auto& dispatcher = engine::MessageDispatcher::get();
    // The key's payload is checked by the handler itself: a wrong type still clears the entry.
    dispatcher.addListener(
        "PARENTGATE", [this](const engine::Message& m) { OnShowParentGate(m); }, this);
    dispatcher.listen<void>(
        "PARENTGATEHIDE", [this] { OnHideParentGate(); }, this);
    dispatcher.listen<void>(
        "OnShakeParent", [this] { OnShakeParent(); }, this);
}

void ParentLock::onDisable() {
    engine::MessageDispatcher::get().removeListeners(this);
}

void ParentLock::setEntry(std::string text) {
    if (engine::UiInputField* field = textInput.get()) field->setText(std::move(text));
}

void ParentLock::send(std::string type, engine::Payload payload) {
    engine::MessageDispatcher::get().send(std::move(type), std::move(payload), &gameObject());
}

void ParentLock::OnShowParentGate(const engine::Message& message) {
    setEntry("");
    if (const auto* key = std::get_if<std::string>(&message.payload)) {
        goingTo = *key;
    } else if (std::holds_alternative<std::monostate>(message.payload)) {
        // A request without a payload still opens the gate, but the empty key matches no table
        // row, so a correct year just closes the panel.
        goingTo.clear();
    } else {
        engine::Log::write(std::string("PARENTGATE: expected a string key, got ") +
                           engine::payloadTypeName(message.payload.index()));
        // Leaves the pending key and the panel as they were; only the entry has been cleared.
        return;
    }
    // A shake still running from an earlier wrong entry would hide the panel just asked for.
    shake_.kill();
    if (engine::GameObject* panel = popUpPanel.get()) panel->setActive(true);
    // The year can be typed at once, without tapping the entry first.
    if (engine::UiInputField* field = textInput.get()) field->focus();
}

void ParentLock::OnHideParentGate() {
    closeParent();
}

void ParentLock::checkYearBirth() {
    engine::UiInputField* field = textInput.get();
    if (!field) {
        engine::Log::write("ParentLock: no entry field");
        return;
    }
    const std::string entry = field->text();
    const std::optional<int> year = parseWholeNumber(entry);
    // The length is that of the raw text, blanks and sign included: "01980" reads as 1980 but has
    // five characters and is refused.
    if (!year || entry.size() != 4) {
        send("OnShakeParent", 0);
        return;
    }
    // Both ends are accepted. With the default limits in 2024, 1924 and 2006 pass while 1923 and
    // 2007 do not.
    if (*year < oldestYear || *year > validYear) {
        send("OnShakeParent", 0);
        engine::Log::write("Year Entered Wrong");
        return;
    }
    parentGateApproved();
    // Only approval clears the entry here; a refused one stays in the field until the next request
    // empties it.
    setEntry("");
}

void ParentLock::OnShakeParent() {
    engine::Log::write("shake");
    engine::GameObject* panel = popUpPanel.get();
    if (!panel) return;
    // A second refusal during a shake replaces the running one, so two never move the panel
    // together.
    shake_.kill();
    // The closing callback holds a reference instead of a bare pointer, because the gate may be
    // gone when the shake ends.
    shake_ = engine::ShakeTween::shakePosition(*panel, ShakeTime, positionVibrate, vibration,
                                               [gate = engine::refTo(this)] {
                                                   if (ParentLock* self = gate.get())
                                                       self->closeParent();
                                               });
}

void ParentLock::parentGateApproved() {
    // Hidden before the answer is sent, so listeners run with the panel already closed, and an
    // unknown key still closes it.
    closeParent();
    const std::optional<Approval> approval = approvalFor(goingTo);
    if (!approval) return;
    if (approval->logLine) engine::Log::write(approval->logLine);
    send(approval->message, approval->payload);
}

void ParentLock::closeTapped() {
    if (engine::AudioSource* source = audioPlayer.get()) source->play();
    closeParent();
}

void ParentLock::closeParent() {
    if (engine::GameObject* panel = popUpPanel.get()) panel->setActive(false);
}

}  // namespace shell
