#pragma once
// What the tap games of this folder share: an answer object made from a template with its
// NewTouch, the right-answer moment (every answer locked, the right one swinging with a "blast"
// at it) and a question's parent object.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Component;
class GameObject;
class TextLabel;
}  // namespace engine

namespace games::clock_money {

// The first text label on the object or, depth first, among its children; nullptr without one.
engine::TextLabel* labelOf(engine::GameObject& object);

// An instance of `templateName` at `position` with a NewTouch (tap key `tapKey`, answer number
// `answerNumber`, index `index`), as a child of `parent` keeping its place. Null, with a log
// line naming `game`, when the template is unknown or has no box collider or text label.
engine::GameObject* makeTapAnswer(std::string_view game, const std::string& templateName,
                                  engine::Vec3 position, std::string_view tapKey, int answerNumber,
                                  int index, engine::GameObject& parent);

// Switches off the box collider of every answer, spins answers[right] and starts a "blast" at
// it as a routine of `game`. An index outside the answers only locks them.
void rewardRightAnswer(engine::Component& game,
                       std::span<const engine::Ref<engine::GameObject>> answers, std::size_t right);

// A new empty object at the origin that holds one question.
engine::GameObject& makeQuestionParent(const char* name);

}  // namespace games::clock_money
