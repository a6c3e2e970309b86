#pragma once
// What the two tenses games build alike: the sentence text, the answer buttons, their colours
// and colliders, and the game board they hide while a question is open.
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "shell/AnswerSteps.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace games::tenses {

// Seconds from the right answer to the next question.
inline constexpr float kClosingWait = 4.0f;
inline constexpr float kAdPoints = 1.0f;
inline constexpr int kSentenceOrder = 4;

// The label of an object: on it or on a child.
using shell::labelOf;

// "gameboard" when it is found (active), else the board found before; deactivated.
void hideBoard(engine::Ref<engine::GameObject>& board);
void showBoard(const engine::Ref<engine::GameObject>& board);

// An instance of the template at `at` whose object or child carries a label; null when the
// template is unknown or has no label (logged by the caller).
engine::GameObject* instantiateLabelled(const std::string& templateName, engine::Vec3 at);

// The sprite's and the label's colour.
void tint(engine::GameObject& object, engine::Color color);
void switchColliderOff(engine::GameObject* object);

// Empty when both templates are registered, else "no template 'name'" for those that are not.
std::string missingTemplates(const std::string& text, const std::string& button);

// Puts `object` under `parent`, keeping its world placement.
void adopt(engine::GameObject& object, engine::GameObject* parent);

}  // namespace games::tenses
