/*
 * Keeps the count of questions for one scene, writes it to the label found in awake() and asks for
 * the progress scene once the count passes five. Callers reach the counter through the static
 * instance.
 */
#include "shell/menus/ScoreManager.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/TextLabel.h"
#include "shell/menus/SceneNames.h"

namespace shell {

engine::Ref<ScoreManager>& ScoreManager::instanceSlot() {
    static engine::Ref<ScoreManager> slot;
    return slot;
}

ScoreManager* ScoreManager::instance() {
    return instanceSlot().get();
}

void ScoreManager::awake() {
    ScoreManager* existing = instanceSlot().get();
    // The later counter returns before touching the slot, so callers keep getting the first one
    // and its count.
    if (existing && existing != this) {
        engine::world().destroy(gameObject());
        return;
    }
    instanceSlot() = engine::refTo(this);
    questionNumber = 0;
    tmp = engine::refTo(gameObject().getComponent<engine::TextLabel>());
}

void ScoreManager::increaseQuestionNumber() {
    ++questionNumber;
    // Counts 1 to 5 stay in the scene; the sixth call makes 6 > 5 and asks for the load.
    if (questionNumber > 5) engine::world().loadScene(scenes::kProgressScene);
    engine::TextLabel* label = tmp.get();
    if (!label) {
        engine::Log::write("ScoreManager: no text label");
        return;
    }
    label->setText(std::to_string(questionNumber) + "/5");
}

}  // namespace shell
