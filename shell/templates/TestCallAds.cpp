/*
 * Sends the question-over message with a float payload of 8 and passes its own game object along.
 */
#include "shell/templates/TestCallAds.h"

#include "platform/core/GameObject.h"
#include "platform/message/MessageDispatcher.h"
#include "shell/menus/SceneObjects.h"

namespace shell {

void TestCallAds::callAds() {
    engine::MessageDispatcher::get().send(std::string(shell::messages::kQuestionOver), 8.0f,
                                          &gameObject());
}

}  // namespace shell
