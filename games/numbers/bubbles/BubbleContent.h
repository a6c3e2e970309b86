#pragma once
// What comes with the application for the six bubble games: the object templates (the bubble
// both kinds of bubble are made from, the counter label, the score pop-up and the Play Again
// button) and the pictures, template names and colours set on the games and on NumberScore.
//
// The family's content (BubbleFamily.h): once the game components are on "GameManager",
// setUpBubbleContent registers the templates with the engine and fills the scene values of the
// bubble games and the NumberScore found on that object. Games missing from it are skipped.

namespace engine {
class GameObject;
}

namespace games {

// Template names, as the games' instances are named (name + "(Clone)").
inline constexpr const char* kBubbleTemplate = "NumberBubble";
inline constexpr const char* kBubbleLabelTemplate = "BubbleCounterLabel";
inline constexpr const char* kBubbleScoreTemplate = "BubbleScorePopup";
inline constexpr const char* kPlayAgainTemplate = "BubblePlayAgainButton";

void setUpBubbleContent(engine::GameObject& gameManager);

}  // namespace games
