/*
 * Starts a looping z rotation on the given object, with no start delay.
 */
#include "shell/RightAnswerSpin.h"

#include "platform/tween/Tween.h"

namespace shell {

void spinRightAnswer(engine::GameObject& answer) {
    engine::Tween::rotateBy(
        answer, {{"z", 2}, {"easeType", "easeInOutBack"}, {"loopType", "pingPong"}, {"delay", 0}});
}

}  // namespace shell
