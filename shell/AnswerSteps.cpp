/*
 * Finds an answer's label and closes a question: the answers' colliders go off first, then the
 * right answer spins and blasts.
 */
#include "shell/AnswerSteps.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/TextLabel.h"
#include "shell/ParticleManager.h"
#include "shell/RightAnswerSpin.h"

namespace shell {

engine::TextLabel* labelOf(engine::GameObject& object) {
    return object.getComponentInChildren<engine::TextLabel>();
}

void rewardRightAnswer(engine::Component& game,
                       std::span<const engine::Ref<engine::GameObject>> answers,
                       std::size_t right) {
    for (const auto& ref : answers) {
        // A reference whose object is gone gives null and is skipped.
        if (engine::GameObject* answer = ref.get()) {
            if (auto* collider = answer->getComponent<engine::BoxCollider2D>()) {
                collider->setEnabled(false);
            }
        }
    }
    // Checked only after the locking, so a bad index still locks the answers. A -1 converted to
    // std::size_t becomes huge and also ends here.
    if (right >= answers.size()) return;
    if (engine::GameObject* answer = answers[right].get()) {
        spinRightAnswer(*answer);
        game.startRoutine(ParticleManager::playParticle("blast", answer->transform().position()),
                          "blast");
    }
}

}  // namespace shell
