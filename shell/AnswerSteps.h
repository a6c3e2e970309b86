#pragma once
// Steps the tap games share in handling their answer objects: finding the text label an answer
// shows, and the right-answer moment (every answer locked, the right one spinning with a
// "blast" at it).
#include <cstddef>
#include <span>

#include "platform/core/Ref.h"

namespace engine {
class Component;
class GameObject;
class TextLabel;
}  // namespace engine

namespace shell {

// The first text label on the object or, depth first, among its children; nullptr without one.
engine::TextLabel* labelOf(engine::GameObject& object);

// Switches off the box collider of every answer, spins answers[right] and starts a "blast" at
// it as a routine of `game`. An index outside the answers only locks them.
void rewardRightAnswer(engine::Component& game,
                       std::span<const engine::Ref<engine::GameObject>> answers, std::size_t right);

}  // namespace shell
