#pragma once
// The info button of the menu screen: slides the settings group ("settingGroup") into view and
// out of it again, one second each way.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace shell {

class InfoScript : public engine::Component {
  public:
    // Height of the group's origin in and out of view (world units).
    static constexpr float kShownY = 0.0f;
    static constexpr float kHiddenY = -8.0f;

    // 1 while the settings group is in view, 0 while it is out of view; shared by every info
    // button and set to 0 whenever one starts.
    static int showSetting;

    void start() override;
    // The argument is not read.
    void tapSettings(const std::string& tapString);

    engine::Ref<engine::GameObject> settingObject;
};

}  // namespace shell
