/*
 * Handles the credits buttons and opens the maker's page in two steps: creditEvent sends a request
 * to the parent gate, and the link opens only when a matching reply message arrives.
 */
#include "shell/settings/CreditController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/web/LinkOpener.h"
#include "shell/AudioManager.h"
#include "shell/menus/SceneNames.h"
#include "shell/settings/OutwardLinks.h"

namespace shell {

void CreditController::onEnable() {
    // The callback captures this, so it is registered under the same pointer that onDisable uses
    // to remove it.
    engine::MessageDispatcher::get().listen<std::string>(
        "PARENTGATERETURN", [this](const std::string& key) { OnParentGateReturn(key); }, this);
}

void CreditController::onDisable() {
    engine::MessageDispatcher::get().removeListeners(this);
}

void CreditController::creditEvent(int numTapped) {
    AudioManager::playPopButton();
    if (numTapped == 2) {
        engine::MessageDispatcher::get().send("PARENTGATE", std::string("ZQSITE"), &gameObject());
    } else if (numTapped == 1) {
        engine::world().loadScene(scenes::kSettingScreen);
    }
}

void CreditController::OnParentGateReturn(const std::string& linkKey) {
    engine::Log::write("fired PGreturn");
    // The comparison is case-sensitive: the reply key is lower case, unlike the key sent in the
    // request.
    if (linkKey == "zqsite") engine::LinkOpener::open(OutwardLinks::makerAppsPage());
}

}  // namespace shell
