#pragma once
// The drag handler on a hand-setting game's dragged hand pivot. On press, on every frame of the
// drag and on release it turns the pivot so that the hand points at the pointer (continuously,
// no snapping to marks); on release it asks its game to judge, found by `currentGame` among
// the two hand-setting games on "GameManager".
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace games::clock_money {

class HandSettingGame;

class ClockHandScript : public engine::Component {
  public:
    // "setHourHand" or "setMinute".
    std::string currentGame;

    void start() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    // The pointer's direction seen from the pivot, as last turned to.
    float fAngle() const { return fAngle_; }

  private:
    void turnToPointer();

    engine::Ref<HandSettingGame> setHourHand_;
    engine::Ref<HandSettingGame> setMinute_;
    engine::Ref<engine::GameObject> gameManager_;
    engine::Vec3 v3Pos_;
    float fAngle_ = 0;
};

}  // namespace games::clock_money
