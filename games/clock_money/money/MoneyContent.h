#pragma once
// The content of the money games: the coin and note pictures, in the order of the value
// tables, and the answer-button template, set on the games found on "GameManager".
namespace engine {
class GameObject;
}

namespace games::clock_money {

inline constexpr const char* kMoneyButtonTemplate = "money answer button";

// Registers the template (again: the same builder) and sets the games' scene values.
void setUpMoneyContent(engine::GameObject& gameManager);

}  // namespace games::clock_money
