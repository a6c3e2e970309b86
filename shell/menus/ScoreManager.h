#pragma once
// A question counter shown as "N/5" in the text label of its own object; the sixth count leaves
// for "ProgressScene". One counter per scene: the first becomes the instance, a later one
// removes its own object.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class TextLabel;
}

namespace shell {

class ScoreManager : public engine::Component {
  public:
    static ScoreManager* instance();

    void awake() override;

    void increaseQuestionNumber();
    // Back to 0; the label is left as it is.
    void resetQuestionNumber() { questionNumber = 0; }

    int questionNumber = 0;

  private:
    static engine::Ref<ScoreManager>& instanceSlot();
    engine::Ref<engine::TextLabel> tmp;
};

}  // namespace shell
