#pragma once
// What comes with the application for the word-class, punctuation and alphabetical-order
// games: the token label template (shared by the sentence labels and the punctuation pieces),
// one sentence group per sentence game on a canvas of its own, and the word card template.
//
// The family's content (WordGamesFamily.h): once the game components are on "GameManager",
// setUpWordGamesContent registers the templates and fills the scene values of the games found
// on that object. Games missing from it are skipped.

namespace engine {
class GameObject;
}

namespace games {

inline constexpr const char* kTokenLabelTemplate = "SentenceToken";
inline constexpr const char* kWordCardTemplate = "AlphabetWordCard";

// Where the sentence groups sit on the reference frame, in reference pixels.
inline constexpr float kSentenceGroupX = 512;
inline constexpr float kSentenceGroupY = 400;

// The word card: its picture's size in world units and the word's font size on it.
inline constexpr float kCardWidth = 3.2f;
inline constexpr float kCardHeight = 0.92f;
inline constexpr float kCardFontSize = 4.4f;

void setUpWordGamesContent(engine::GameObject& gameManager);

}  // namespace games
