#pragma once
// A test button for the advertising layer: each press counts 8 ad points.
#include "platform/core/Component.h"

namespace shell {

class TestCallAds : public engine::Component {
  public:
    // Sends "QUESTIONOVER" with 8.0.
    void callAds();
};

}  // namespace shell
