/*
 * Ends the tapping first and then plays the reward at the right button; buttons that are already
 * gone are passed over.
 */
#include "games/numbers/AnswerButtons.h"

#include <cstddef>

#include "platform/input/BoxCollider2D.h"
#include "shell/ParticleManager.h"
#include "shell/RightAnswerSpin.h"

namespace games {

void rewardRightButton(engine::Component& game, const AnswerButtons& buttons, int right) {
    for (const auto& ref : buttons) {
        if (engine::GameObject* button = ref.get()) {
            if (auto* collider = button->getComponent<engine::BoxCollider2D>()) {
                collider->setEnabled(false);
            }
        }
    }
    // A negative place becomes a huge index in the cast, so at() throws for it too; by then the
    // colliders are already off.
    if (engine::GameObject* button = buttons.at(static_cast<std::size_t>(right)).get()) {
        shell::spinRightAnswer(*button);
        game.startRoutine(
            shell::ParticleManager::playParticle("blast", button->transform().position()), "blast");
    }
}

}  // namespace games
