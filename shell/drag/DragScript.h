#pragma once
// Drags its object with the pointer: the press remembers the offset between the object and the
// pointer's world point, each drag puts the object at the pointer plus that offset (so it keeps
// its depth and does not jump), and the release logs "sticker placed" and, when the
// "GameManager" object carried the punctuation game at start, hands `spriteNumber` to its drop
// test. On the sticker screen there is no such game; the screen learns of the drop through
// `onRelease` instead.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace shell {

class PunctuationDropTarget;
class QuestionGame;

class DragScript : public engine::Component {
  public:
    void start() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    // The sticker's picture index, or the token index of the punctuation mark of a piece.
    int spriteNumber = 0;
    // Called at the end of each release, when set (the sticker screen's drop test).
    std::function<void(DragScript&)> onRelease;

    // Never set: its depth (0) is the depth at which the pointer becomes a world point.
    engine::Vec3 screenPoint;
    engine::Vec3 offset;

  private:
    PunctuationDropTarget* punctuationGame() const;

    engine::Ref<engine::GameObject> gameManager;
    engine::Ref<QuestionGame> punctuation;
};

}  // namespace shell
