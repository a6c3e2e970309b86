#pragma once
// One alpha for an object and everything below it: what is drawn on the object or its
// descendants has its alpha multiplied by this (nested groups multiply). It changes only the
// drawing: colliders below a transparent group are still hit.
#include "platform/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }

  private:
    float alpha_ = 1.0f;
};

}  // namespace engine
