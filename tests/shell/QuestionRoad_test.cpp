// The road of one question through the shell, with a stand-in tap game: set-up, the spoken
// prompt, a wrong tap, a right tap with its reward, and the next question 3 s later.
#include <gtest/gtest.h>

#include "platform/input/BoxCollider2D.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/render/Animator.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/GameDecider.h"
#include "shell/MainAppManager.h"
#include "shell/NewTouch.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionGame.h"
#include "shell/QuestionManager.h"
#include "tests/shell/FakeTapGame.h"
#include "tests/shell/ShellFixture.h"

using namespace shell;
using shelltest::FakeTapGame;

namespace {

// Follows one question from set-up to its successor in a single long test, where each stage builds
// on the state the previous one left. GameDecider and FakeTapGame sit together on "GameManager";
// the game's setUps counter tells how many questions have been asked. Taps on the buttons are
// judged by what comes out: voice and effect clips, the mascot's state, the finished event and the
// QUESTIONOVER message. The checks that something has not happened yet matter as much as the
// others, since they pin down the timing.
class QuestionRoadTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        addFeedbackClips();
        addClip("audio/numbers/3", 0.5f);
        addClip("audio/questions/times", 0.3f);
        addClip("audio/numbers/4", 0.4f);
        addClip("audio/questions/equals", 0.2f);
        {
            engine::World::BuildBatch batch(tw.world());
            buildScene();
            auto& mascot = tw.create("CharacterAvatarUI");
            mascot.addComponent<engine::SpriteRenderer>();
            auto& anim = mascot.addComponent<engine::Animator>();
            // One frame per state is enough, as the test reads only the name of the current state.
            for (const char* state : {"Idle", "Yes", "No"}) {
                anim.addState(state, {engine::Sprite::solid(state, 4, 4, engine::Color::white())});
            }
            gameManager().addComponent<GameDecider>();
            game_ = &gameManager().addComponent<FakeTapGame>();
        }
        // Must come after the batch has built MainAppManager and before the first tw.step(), which
        // already asks a question.
        MainAppManager::Instance()->setLevel(1);
    }

    // Looks the button up anew on each call, because every question brings its own buttons. Call
    // it only while a question is on the board, and don't keep the reference past a right answer.
    engine::GameObject& button(int n) {
        return tw.find("Game Objects")->transform().find("btn" + std::to_string(n))->gameObject();
    }
    const std::string& mascotState() {
        return tw.find("CharacterAvatarUI")->getComponent<engine::Animator>()->currentState();
    }

    FakeTapGame* game_ = nullptr;
};

TEST_F(QuestionRoadTest, OneQuestionFromSetUpToTheNextQuestion) {
    int finished = 0;
    const int finishedId = GameDecider::OnQuestionFinished().attach([&] { ++finished; });

    // Set-up: the scheduler's start asks the first question.
    tw.step();
    ASSERT_EQ(game_->setUps, 1);
    EXPECT_EQ(QuestionManager::questionLine()->text(), "3 x 4 = ?");
    // The first prompt clip starts in the same step as the set-up, so the history already has an
    // entry here.
    const double promptStart = engine::HeadlessMixer::get().history().at(0).startTime;

    // The prompt, clip after clip.
    tw.stepSeconds(1.5);
    const std::vector<std::pair<std::string, double>> prompt{
        {"audio/numbers/3", 0.0},
        {"audio/questions/times", 0.5},
        {"audio/numbers/4", 0.8},
        {"audio/questions/equals", 1.2},
    };
    const auto& history = engine::HeadlessMixer::get().history();
    // At 1.5 s the last clip, started at 1.2 and 0.2 s long, has ended. The size covers all
    // sources, so no effect sound may have slipped in.
    ASSERT_EQ(history.size(), prompt.size());
    for (std::size_t i = 0; i < prompt.size(); ++i) {
        EXPECT_EQ(history[i].clip, prompt[i].first);
        EXPECT_NEAR(history[i].startTime - promptStart, prompt[i].second, 1e-3);
    }

    // A wrong tap: try-again voice, wrong sound, "No", the drop; the question stays open.
    clearSounds();
    engine::GameObject& wrong = button(1);
    tw.tap(wrong);
    ASSERT_EQ(voiceClips().size(), 1u);
    // rfind with position 0 tests for a prefix; the number after it is drawn, so it can't be
    // compared.
    EXPECT_EQ(voiceClips()[0].rfind("audio/negative/negative-", 0), 0u);
    EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/mini-wrong"});
    EXPECT_EQ(mascotState(), "No");
    tw.stepSeconds(1.0);
    // The button starts at y = 2 and drops by 6, coming to rest at -4. Its reference is still good
    // because the question stays open.
    EXPECT_NEAR(wrong.transform().position().y, 2.0f - 6.0f, 1e-3);
    EXPECT_EQ(mascotState(), "Idle");
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(game_->setUps, 1);

    // A right tap: praise, correct sound, the game's reward.
    clearSounds();
    tw.tap(button(2));
    const double answeredAt = tw.time();
    ASSERT_EQ(voiceClips().size(), 1u);
    EXPECT_EQ(voiceClips()[0].rfind("audio/positive/positive-", 0), 0u);
    EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/correct"});
    EXPECT_NE(tw.find("Confetti2DBlastGreen(Mobile)(Clone)"), nullptr);
    EXPECT_EQ(mascotState(), "Yes");
    EXPECT_EQ(finished, 1);

    // The next question 3 s later, with the ad points sent.
    tw.stepSeconds(2.9);
    // The two steps bracket the delay: still the old question at 2.9 s, the new one by 3.1 s.
    EXPECT_EQ(game_->setUps, 1);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    tw.stepSeconds(0.2);
    EXPECT_EQ(game_->setUps, 2);
    const auto over = tw.messages("QUESTIONOVER");
    ASSERT_EQ(over.size(), 1u);
    // std::get throws unless the payload holds exactly a float, so this checks the type as well as
    // the value.
    EXPECT_EQ(std::get<float>(over[0].payload), 1.0f);
    EXPECT_EQ(over[0].sender.get(), &gameManager());
    EXPECT_NEAR(tw.time() - answeredAt, 3.0, 0.2);
    // One more step before counting, so the buttons of the answered question are gone. Each
    // question has four; eight would mean the old ones were still there.
    tw.step();
    EXPECT_EQ(tw.world().findObjectsOfType<NewTouch>().size(), 4u) << "only the new question";
    EXPECT_EQ(voiceClips().back(), "audio/numbers/3") << "the new prompt is spoken";

    // The event belongs to the class and not to this test, while the handler refers to the local
    // counter.
    GameDecider::OnQuestionFinished().detach(finishedId);
}

}  // namespace
