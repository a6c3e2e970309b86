#pragma once
// A tap target of the credits screen, acting on pointer press by `tapped`: "close" plays the
// button sound; "tovarin" (the maker's name) asks the parent gate for the maker's page of apps.
#include <string>

#include "platform/core/Component.h"

namespace shell {

class CreditClose : public engine::Component {
  public:
    void onPointerDown() override;

    std::string tapped;
};

}  // namespace shell
