#pragma once
// What comes with the application for the four equation games: the object templates (number
// tile, missing box with its question mark, level badge, level-menu title and button) and the
// pictures and template names set on the games' components.
//
// The family's content (EquationFamily.h): once the game components are on "GameManager",
// setUpEquationContent registers the templates with the engine and fills the scene values of
// every equation game found on that object. Games missing from it are skipped.

namespace engine {
class GameObject;
}

namespace games {

// Template names, as the games' instances are named (name + "(Clone)"); the number tile is
// kNumberTileTemplate (NumberTile.h).
inline constexpr const char* kMissingBoxTemplate = "missing-box";
inline constexpr const char* kLevelBadgeTemplate = "level-badge";
inline constexpr const char* kMenuTitleTemplate = "menu-title";
inline constexpr const char* kMenuButtonTemplate = "menu-button";

void setUpEquationContent(engine::GameObject& gameManager);

}  // namespace games
