#pragma once
// The drag handler of a word card: a press remembers the offset between the card and the
// pointer's world point; each drag puts the card at the pointer's height plus that offset, in
// its column, and lets the game swap it past a neighbour; the release hands the card back to
// the game to settle and to test the order. The card is drawn above the scenery and the mascot
// (shell::drag::drawAboveScenery) from its creation.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace games {

class AlphabetOrder;

class DragAlphabet : public engine::Component {
  public:
    void awake() override;
    void start() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    // The card slot the card is in now, and its sort key (0 for "a" to 25 for "z").
    int rectId = 0;
    int sortNum = 0;

    // Never set: its depth (0) is the depth at which the pointer becomes a world point.
    engine::Vec3 screenPoint;
    engine::Vec3 offset;

  private:
    engine::Ref<engine::GameObject> gameManager;
    engine::Ref<AlphabetOrder> alpabetOrder;
};

}  // namespace games
