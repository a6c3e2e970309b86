/*
 * Shows the rating panel on a message, records the chosen star and sends the player on through the
 * parent gate. goRateStar stores the choice in rateNum, and RateBtn later picks the destination
 * from it.
 */
#include "shell/settings/RatePopup.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/render/UiImage.h"

namespace shell {

void RatePopup::awake() {
    if (engine::GameObject* panel = RateUsPanel.get()) panel->setActive(false);
}

void RatePopup::onEnable() {
    engine::MessageDispatcher::get().listen<void>(
        "RATEUSPOPUP", [this] { OnShowRatePopup(); }, this);
}

void RatePopup::onDisable() {
    engine::MessageDispatcher::get().removeListeners(this);
}

// Also tells the parent gate to hide; the 0 is just the message's int payload.
void RatePopup::OnShowRatePopup() {
    if (engine::GameObject* panel = RateUsPanel.get()) panel->setActive(true);
    engine::MessageDispatcher::get().send("PARENTGATEHIDE", 0, &gameObject());
}

void RatePopup::hideRatePopup() {
    if (engine::GameObject* panel = RateUsPanel.get()) panel->setActive(false);
}

// Stars count from 0, and all up to the chosen one are filled: numStar 2 fills the first three.
void RatePopup::goRateStar(int numStar) {
    if (numStar >= 0 && numStar < static_cast<int>(stars.size())) {
        for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
            engine::GameObject* star = stars[static_cast<std::size_t>(i)].get();
            engine::UiImage* image = star ? star->getComponent<engine::UiImage>() : nullptr;
            if (!image) {
                engine::Log::write("RatePopup: star " + std::to_string(i) + " has no image");
                return;
            }
            image->setSprite(i <= numStar ? fillStar : emptyStar);
        }
    }
    // An index outside the stars repaints nothing but is still stored. After -1, for example,
    // RateBtn sends nothing.
    rateNum = numStar;
}

void RatePopup::RateBtn() {
    const char* destination = nullptr;
    // One to three stars (0 to 2) lead to the contact route, four or five (3 and 4) to the rating
    // route.
    if (rateNum >= 0 && rateNum <= 2) {
        destination = "CONTACTUS";
    } else if (rateNum == 3 || rateNum == 4) {
        destination = "RATING";
    }
    if (!destination) return;
    engine::MessageDispatcher::get().send("PARENTGATE", std::string(destination), &gameObject());
}

}  // namespace shell
