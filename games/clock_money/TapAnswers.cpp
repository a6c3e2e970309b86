/*
 * Turns a template instance into a tappable answer by placing it under the question's object,
 * checking its parts and adding the touch component that carries its key, number and index.
 */
#include "games/clock_money/TapAnswers.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/TextLabel.h"
#include "shell/NewTouch.h"

namespace games::clock_money {

engine::GameObject* makeTapAnswer(std::string_view game, const std::string& templateName,
                                  engine::Vec3 position, std::string_view tapKey, int answerNumber,
                                  int index, engine::GameObject& parent) {
    engine::GameObject* answer = engine::world().instantiate(templateName, position);
    if (!answer) {
        engine::Log::write(std::string(game) + ": no template '" + templateName + "'");
        return nullptr;
    }
    // Attached before the check below, so an instance that is turned down still belongs to the
    // question's object rather than standing loose in the scene.
    answer->transform().setParent(&parent.transform());
    if (!answer->getComponent<engine::BoxCollider2D>() || !labelOf(*answer)) {
        engine::Log::write(std::string(game) + ": template '" + templateName +
                           "' lacks its box collider or text label");
        return nullptr;
    }
    // Added last, so only an answer with both a collider and a label ever receives its touch data.
    auto& touch = answer->addComponent<shell::NewTouch>();
    touch.currentGame = std::string(tapKey);
    touch.answerNumber = answerNumber;
    touch.numberBtn = index;
    return answer;
}

engine::GameObject& makeQuestionParent(const char* name) {
    return engine::world().createObject(name);
}

}  // namespace games::clock_money
