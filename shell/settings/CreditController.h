#pragma once
// The credits screen: button 1 returns to the settings screen, button 2 asks the parent gate for
// the maker's page of apps ("ZQSITE"). While enabled it listens for "PARENTGATERETURN" and opens
// that page for the link key "zqsite" only.
#include <string>

#include "platform/core/Component.h"

namespace shell {

class CreditController : public engine::Component {
  public:
    void onEnable() override;
    void onDisable() override;

    void creditEvent(int numTapped);
    void OnParentGateReturn(const std::string& linkKey);
};

}  // namespace shell
