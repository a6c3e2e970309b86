#pragma once
// What comes with the application for MultiplyGame: the number tile template and the pictures
// set on the game (the signs, the dot and the four shapes). The family's content
// (MultiplyFamily.h); a "GameManager" without the game is left alone.

namespace engine {
class GameObject;
}

namespace games {

void setUpMultiplyContent(engine::GameObject& gameManager);

}  // namespace games
