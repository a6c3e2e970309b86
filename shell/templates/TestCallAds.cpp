#include "shell/templates/TestCallAds.h"

#include "platform/core/GameObject.h"
#include "platform/message/MessageDispatcher.h"

namespace shell {

void TestCallAds::callAds() {
    engine::MessageDispatcher::get().send("QUESTIONOVER", 8.0f, &gameObject());
}

}  // namespace shell
