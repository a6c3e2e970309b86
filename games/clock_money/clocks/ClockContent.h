#pragma once
// The content of the clock games: the clock's three pictures and the read-the-clock games'
// answer-button template, set on the games found on "GameManager".
namespace engine {
class GameObject;
}

namespace games::clock_money {

inline constexpr const char* kClockButtonTemplate = "clock answer button";

// Registers the template (again: the same builder) and sets the games' scene values.
void setUpClockContent(engine::GameObject& gameManager);

}  // namespace games::clock_money
