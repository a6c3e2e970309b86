#pragma once
// A title that drops into place when its scene starts: from world height 14 it springs back to
// where the scene placed it in one second.
#include "platform/core/Component.h"

namespace shell {

class TitleTween : public engine::Component {
  public:
    void start() override;
};

}  // namespace shell
