#pragma once
// The scene values of the two tenses games: their sentence and button templates.
namespace engine {
class GameObject;
}

namespace games {

inline constexpr const char* kTensesSentenceTemplate = "tenses sentence";
inline constexpr const char* kTensesWordSentenceTemplate = "tenses word sentence";
inline constexpr const char* kTensesButtonTemplate = "tenses button";
inline constexpr const char* kTensesWordButtonTemplate = "tenses word button";

void setUpTensesContent(engine::GameObject& gameManager);

}  // namespace games
