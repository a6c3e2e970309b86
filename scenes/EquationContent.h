#pragma once
// What comes with the application for the multiplication and equation games: the object
// templates (number tile, missing box with its question mark, level badge, level-menu title and
// button) and the pictures and template names set on the games' components.
//
// The game scene's builder calls setUpEquationContent once it has put the game components on
// "GameManager": it registers the templates with the engine and fills the scene values of every
// MultiplyGame and equation game found on that object. Games missing from it are skipped.

namespace engine {
class GameObject;
}

namespace scenes {

// Template names, as the games' instances are named (name + "(Clone)").
inline constexpr const char* kNumberTileTemplate = "tile";
inline constexpr const char* kMissingBoxTemplate = "missing-box";
inline constexpr const char* kLevelBadgeTemplate = "level-badge";
inline constexpr const char* kMenuTitleTemplate = "menu-title";
inline constexpr const char* kMenuButtonTemplate = "menu-button";

void setUpEquationContent(engine::GameObject& gameManager);

}  // namespace scenes
