#pragma once
// The game scene of the tenses, balloon and spelling tests (testkit::GameSceneFixture) with those
// three families and the build's pictures and clips, and a count of the questions the scheduler
// asked.
#include <gtest/gtest.h>

#include "games/language/spelling/SpellingFamily.h"
#include "games/language/synonyms/SynAntonymsFamily.h"
#include "games/language/tenses/TensesFamily.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "shell/GameDecider.h"
#include "tests/testkit/GameSceneFixture.h"

namespace languagetest {

using testkit::kNoCategory;

class LanguageFixture : public testkit::GameSceneFixture {
  protected:
    LanguageFixture() {
        useFamilies(
            {&games::tensesFamily(), &games::synAntonymsFamily(), &games::spellingFamily()});
        useBuiltAssets();
        asked_ = shell::GameDecider::OnQuestionFired().attach([this] { ++questionsAsked; });
    }
    ~LanguageFixture() override { shell::GameDecider::OnQuestionFired().detach(asked_); }

    // Removes a question's parent object at once (between set-ups of a draw test).
    void removeNow(const char* groupName) {
        while (engine::GameObject* group = tw.find(groupName)) {
            tw.world().destroy(*group);
            tw.step();
        }
    }

    int questionsAsked = 0;

  private:
    int asked_ = 0;
};

inline engine::TextLabel* labelOf(engine::GameObject& o) {
    return o.getComponentInChildren<engine::TextLabel>();
}
inline engine::Color colourOf(engine::GameObject& o) {
    return o.getComponent<engine::SpriteRenderer>()->color();
}
inline bool near(engine::Vec3 a, engine::Vec3 b, float eps = 1e-3f) {
    return engine::Vec3::distance(a, b) < eps;
}

}  // namespace languagetest
