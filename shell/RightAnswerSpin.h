#pragma once
// The spin of a right answer object in the tap games: two whole turns about z, eased in and out,
// swinging back and forth (each swing the tweens' default 1 s) until the question is removed.
namespace engine {
class GameObject;
}

namespace shell {

void spinRightAnswer(engine::GameObject& answer);

}  // namespace shell
