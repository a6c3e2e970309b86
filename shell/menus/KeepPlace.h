#pragma once
// Puts its object back on the place the scene gave it (its local position at creation) when the
// window changed size while a tween was moving it. A move tween aims at a world point taken when
// it starts; had the window been resized meanwhile, the object would stay where the old layout
// wanted it (a title that drops in while the window is maximised). Objects under a ScreenFit
// follow the layout by their local position, so restoring it is enough.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace shell {

class KeepPlace : public engine::Component {
  public:
    void awake() override;
    void update() override;

  private:
    engine::Vec3 place_{};
    int width_ = 0;
    int height_ = 0;
};

}  // namespace shell
