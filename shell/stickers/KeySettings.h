#pragma once
// Keeps the player record: `save` writes `health` and `level` to "playerInfo.dat" in the app data
// folder, `load` reads them back (nothing happens when the file is missing or unreadable).
// One per scene: the first becomes the instance, a later one removes its own object.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace shell {

class KeySettings : public engine::Component {
  public:
    static KeySettings* Instance();

    void awake() override;

    void save();
    void load();

    float health = 0.0f;
    std::int32_t level = 0;

  private:
    static engine::Ref<KeySettings>& instanceSlot();
};

}  // namespace shell
