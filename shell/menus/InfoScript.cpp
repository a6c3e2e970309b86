/*
 * A tap reads the shared flag, flips it and slides the group that start() looked up to the
 * matching height.
 */
#include "shell/menus/InfoScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace shell {

int InfoScript::showSetting = 0;

void InfoScript::start() {
    // The flag is static and outlives the scene: left at 1, it would make the first tap after a
    // return hide a group that is already hidden.
    showSetting = 0;
    settingObject = engine::refTo(engine::world().find("settingGroup"));
}

void InfoScript::tapSettings(const std::string& /*tapString*/) {
    engine::GameObject* group = settingObject.get();
    if (!group) {
        engine::Log::write("InfoScript: no settingGroup");
        return;
    }
    if (showSetting == 0) {
        showSetting = 1;
        engine::Tween::moveTo(*group, {{"y", kShownY}, {"time", 1}});
    } else {
        showSetting = 0;
        engine::Tween::moveTo(*group, {{"y", kHiddenY}, {"time", 1}});
    }
}

}  // namespace shell
