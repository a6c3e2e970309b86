#pragma once
// What the tap games of this folder share: an answer object made from a template with its
// NewTouch and a question's parent object, beside the answer steps of every tap game (the
// answer's label, the right-answer moment).
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "shell/AnswerSteps.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace games::clock_money {

// The shared answer steps, by the names the games here call them.
using shell::labelOf;
using shell::rewardRightAnswer;

// An instance of `templateName` at `position` with a NewTouch (tap key `tapKey`, answer number
// `answerNumber`, index `index`), as a child of `parent` keeping its place. Null, with a log
// line naming `game`, when the template is unknown or has no box collider or text label.
engine::GameObject* makeTapAnswer(std::string_view game, const std::string& templateName,
                                  engine::Vec3 position, std::string_view tapKey, int answerNumber,
                                  int index, engine::GameObject& parent);

// A new empty object at the origin that holds one question.
engine::GameObject& makeQuestionParent(const char* name);

}  // namespace games::clock_money
