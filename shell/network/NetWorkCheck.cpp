/*
 * Runs one web request in a routine begun at start and broadcasts the outcome as a bool. The
 * request is held in a member while the routine is suspended, and its error text is read before it
 * is released.
 */
#include "shell/network/NetWorkCheck.h"

#include <cstdlib>
#include <string>

#include "platform/core/Config.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/web/HttpRequest.h"
#include "shell/menus/SceneObjects.h"

namespace shell {
namespace {

float configuredTimeout() {
    const std::string text = engine::Config::get("probe.timeoutSeconds", "");
    if (text.empty()) return NetWorkCheck::kDefaultTimeoutSeconds;
    char* end = nullptr;
    // strtof stops at the first character it cannot use: "5s" gives 5, while "abc" leaves end at
    // the start of the text. The negated comparison below also turns away NaN, which a plain
    // seconds <= 0 would let through.
    const float seconds = std::strtof(text.c_str(), &end);
    // Not a number, or not a positive one: the default.
    if (end == text.c_str() || !(seconds > 0)) return NetWorkCheck::kDefaultTimeoutSeconds;
    return seconds;
}

}  // namespace

void NetWorkCheck::start() {
    startRoutine(checkInternetConnection(), "checkInternetConnection");
}

engine::Routine NetWorkCheck::checkInternetConnection() {
    request_ = engine::HttpRequest::create(engine::Config::get("probe.url", kDefaultUrl));
    request_->setTimeout(configuredTimeout());
    request_->send();
    co_await request_->wait();
    const bool reachable = request_->error().empty();
    request_.reset();
    engine::Log::write(reachable ? "yes net" : "no net");
    engine::MessageDispatcher::get().send(std::string(messages::kNetWorkCheck), reachable,
                                          &gameObject());
    co_await engine::WaitSeconds{3.0f};
}

}  // namespace shell
