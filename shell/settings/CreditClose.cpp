/*
 * Turns a press into the button sound or a parent-gate request, by the exact text of tapped; other
 * texts do nothing.
 */
#include "shell/settings/CreditClose.h"

#include "platform/core/GameObject.h"
#include "platform/message/MessageDispatcher.h"
#include "shell/AudioManager.h"

namespace shell {

void CreditClose::onPointerDown() {
    if (tapped == "close") {
        AudioManager::playPopButton();
    } else if (tapped == "tovarin") {
        engine::MessageDispatcher::get().send("PARENTGATE", std::string("ZQSITE"), &gameObject());
    }
}

}  // namespace shell
