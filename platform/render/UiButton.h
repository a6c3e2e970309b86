#pragma once
// A button of the UI overlay: a press and a release over it call onClick. The operation and its
// fixed argument are bound when the button is set up:
//
//   button.onClick = [] { ProgressBtnScript::gameSelect(7); };
//
// The button is hit through a collider on its object; without one it adds a BoxCollider2D
// fitted to its UiRect (or its picture) at creation and keeps it fitted.
#include <functional>

#include "platform/core/Component.h"
#include "platform/render/UiHitArea.h"

namespace engine {

class UiButton : public Component {
  public:
    std::function<void()> onClick;

    // Calls onClick when it is set.
    void click();

    void awake() override;
    void update() override;
    void onPointerUp() override;

  private:
    UiHitArea hitArea_;
};

}  // namespace engine
