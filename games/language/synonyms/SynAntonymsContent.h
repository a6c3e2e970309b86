#pragma once
// The scene value of the balloon game: its balloon template.
namespace engine {
class GameObject;
}

namespace games {

inline constexpr const char* kBalloonTemplate = "word balloon";

void setUpSynAntonymsContent(engine::GameObject& gameManager);

}  // namespace games
