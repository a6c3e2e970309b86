#pragma once
// The content of the clock, money and place-value games: their picture lists and the templates
// of their answer buttons and texts, set on the games found on "GameManager".
namespace engine {
class GameObject;
}

namespace games::clock_money {

inline constexpr const char* kClockButtonTemplate = "clock answer button";
inline constexpr const char* kMoneyButtonTemplate = "money answer button";
inline constexpr const char* kPlaceButtonTemplate = "place value button";
inline constexpr const char* kPlaceTextTemplate = "place value text";

// Registers the templates (again: the same builders) and sets the games' scene values.
void setUpClockMoneyContent(engine::GameObject& gameManager);

}  // namespace games::clock_money
