#pragma once
// The scene values of the spelling game: its word pictures, frame, slot and replay pictures and
// the two sets of letter pictures.
namespace engine {
class GameObject;
}

namespace games {

void setUpSpellingContent(engine::GameObject& gameManager);

}  // namespace games
