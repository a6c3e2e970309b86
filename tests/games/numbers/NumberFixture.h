#pragma once
// The game scene of the multiplication and equation tests (testkit::GameSceneFixture) with the
// equation and multiplication families and the build's pictures and clips.
#include <gtest/gtest.h>

#include <string>

#include "games/numbers/equation/EquationFamily.h"
#include "games/numbers/multiply/MultiplyFamily.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/TextLabel.h"
#include "tests/testkit/GameSceneFixture.h"

namespace numbertest {

using testkit::kNoCategory;

class NumberFixture : public testkit::GameSceneFixture {
  protected:
    static constexpr const char* kVoiceObject = testkit::kVoiceObject;
    static constexpr const char* kFxObject = testkit::kFxObject;

    NumberFixture() {
        useFamilies({&games::equationFamily(), &games::multiplyFamily()});
        useBuiltAssets();
    }
};

inline engine::TextLabel* labelOf(engine::GameObject& o) {
    return o.getComponentInChildren<engine::TextLabel>();
}
inline int numberOn(engine::GameObject& o) {
    return std::stoi(labelOf(o)->text());
}
inline bool near(engine::Vec3 a, engine::Vec3 b, float eps = 1e-4f) {
    return engine::Vec3::distance(a, b) < eps;
}

}  // namespace numbertest
