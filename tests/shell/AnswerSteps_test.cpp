// The right-answer moment every tap game shares, over any number of answers.
#include "shell/AnswerSteps.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/TextLabel.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Places three boxed, labelled answers in a row, hands them to shell::rewardRightAnswer with an
// index, and checks what the call leaves in the world. Locks and the burst object are read
// straight after the call, while the turn about z is read only after half a second of stepped
// time.
constexpr const char* kBurst = "Confetti2DBlastGreen(Mobile)(Clone)";

class AnswerStepsTest : public shelltest::ShellFixture {
  protected:
    // Three answers side by side, each a box with a label.
    void SetUp() override {
        ShellFixture::SetUp();
        game_ = &tw.create("Game").addComponent<engine::Component>();
        for (std::size_t i = 0; i < answers_.size(); ++i) {
            engine::GameObject& a = tw.create("Answer" + std::to_string(i));
            a.transform().setPosition({2.0f * static_cast<float>(i), 1, 0});
            a.addComponent<engine::BoxCollider2D>();
            a.addComponent<engine::TextLabel>();
            answers_[i] = a.ref();
        }
        tw.step();
    }

    std::vector<engine::GameObject*> bursts() {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* r : tw.world().roots()) {
            if (r->name() == kBurst) found.push_back(r);
        }
        return found;
    }
    bool locked(std::size_t i) {
        // The pointer is used without a null check, which holds because SetUp gives each answer a
        // collider.
        return !answers_[i]->getComponent<engine::BoxCollider2D>()->enabled();
    }
    float turn(std::size_t i) { return answers_[i]->transform().localEulerAngles().z; }

    engine::Component* game_ = nullptr;
    std::array<engine::Ref<engine::GameObject>, 3> answers_;
};

TEST_F(AnswerStepsTest, RightAnswerLocksEveryAnswerAndSpinsWithABurstAtIt) {
    shell::rewardRightAnswer(*game_, answers_, 2);
    for (std::size_t i = 0; i < answers_.size(); ++i) EXPECT_TRUE(locked(i)) << i;
    const auto shown = bursts();
    ASSERT_EQ(shown.size(), 1u);
    // Answer i stands at x = 2 * i, so index 2 must put the burst at x = 4.
    EXPECT_EQ(shown.front()->transform().position().x, 4.0f);
    tw.stepSeconds(0.5);
    // The absolute value leaves the direction of the spin open.
    EXPECT_GT(std::abs(turn(2)), 1.0f) << "the right answer spins";
    EXPECT_EQ(turn(0), 0.0f);
    EXPECT_EQ(turn(1), 0.0f);
}

TEST_F(AnswerStepsTest, AnIndexPastTheAnswersOnlyLocksThem) {
    // With three answers this passes index 3, one past the last valid index 2, so no answer may be
    // singled out.
    shell::rewardRightAnswer(*game_, answers_, answers_.size());
    for (std::size_t i = 0; i < answers_.size(); ++i) EXPECT_TRUE(locked(i)) << i;
    EXPECT_TRUE(bursts().empty());
    tw.stepSeconds(0.5);
    for (std::size_t i = 0; i < answers_.size(); ++i) EXPECT_EQ(turn(i), 0.0f) << i;
}

}  // namespace
