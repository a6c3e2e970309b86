#pragma once
// The internet probe: once each time its object starts it fetches a fixed web address and
// announces with "OnNetWorkCheck" whether the internet can be reached (true: a final status
// below 400 arrived). It reads the status only, never the body, so an answer of any size counts,
// and it follows up to kMaxRedirects redirects. The address is the configuration value
// "probe.url" and the probe gives up after "probe.timeoutSeconds" (a timeout counts as not
// reachable).
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {
class HttpRequest;
}

namespace shell {

class NetWorkCheck : public engine::Component {
  public:
    static constexpr const char* kDefaultUrl = "https://example.org/";
    static constexpr float kDefaultTimeoutSeconds = 10.0f;
    static constexpr int kMaxRedirects = 20;

    void start() override;
    // The probe's timed routine.
    engine::Routine checkInternetConnection();

  private:
    std::shared_ptr<engine::HttpRequest> request_;
};

}  // namespace shell
