#pragma once
// The drag handler of a spelling letter tile: the tile follows the finger, keeping the point it
// was gripped at under the finger and its own depth, and on release the spelling game of
// "GameManager" judges where it landed (SpellingGame::checkPosition with spriteNumber). The tile
// is drawn above the scenery and the mascot (shell::drag::drawAboveScenery) from its creation.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace games {

class SpellingGame;

class DragSpelling : public engine::Component {
  public:
    // The tile's index in the word.
    int spriteNumber = 0;

    void awake() override;
    void start() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    // Never set: its depth (0) is where the pointer is turned into a world point.
    engine::Vec3 screenPoint_{};
    engine::Vec3 offset_{};
    engine::Ref<SpellingGame> spellingGame_;
    engine::Ref<engine::GameObject> gameManager_;
};

}  // namespace games
