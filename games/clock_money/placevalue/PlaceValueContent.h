#pragma once
// The content of the place-value game: the templates of its answer buttons and of its texts,
// set on the game found on "GameManager".
namespace engine {
class GameObject;
}

namespace games::clock_money {

inline constexpr const char* kPlaceButtonTemplate = "place value button";
inline constexpr const char* kPlaceTextTemplate = "place value text";

// Registers the templates (again: the same builders) and sets the game's scene values.
void setUpPlaceValueContent(engine::GameObject& gameManager);

}  // namespace games::clock_money
