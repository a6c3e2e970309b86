#pragma once
// A stand-in tap game for the shell's tests, registered as the multiplication game: four
// buttons in a question parent object "Game Objects", the second one right, the prompt
// "multiply" 3 4, the reward ("blast", mascot "Yes", back to "Idle" after 1 s) and a 3 s
// closing wait that sends "QUESTIONOVER" with 1.0, removes the question and asks the next, all
// through the services of QuestionGame, as a real game uses them.
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/render/Animator.h"
#include "shell/AnswerVars.h"
#include "shell/GameDecider.h"
#include "shell/NewTouch.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionGame.h"
#include "shell/QuestionManager.h"

namespace shelltest {

using namespace shell;

class FakeTapGame : public QuestionGame {
  public:
    static constexpr std::string_view kClassName = "MultiplyGame";
    std::string_view className() const override { return kClassName; }

    void SetupQuestion() override {
        ++setUps;
        if (!gatherServices()) return;
        engine::GameObject& group = engine::world().createObject("Game Objects");
        group_ = group.ref();
        QuestionManager::setQuestionText("3 x 4 = ?");
        QuestionAnswerAudio::queQuestion("multiply", "3", "4");
        startRoutine(QuestionAnswerAudio::playQuestion(), "playQuestion");
        for (int i = 1; i <= 4; ++i) {
            engine::GameObject& button =
                engine::world().createObject("btn" + std::to_string(i), &group);
            button.transform().setPosition({2.0f * static_cast<float>(i), 2.0f, 0});
            button.addComponent<engine::BoxCollider2D>();
            auto& touch = button.addComponent<NewTouch>();
            touch.currentGame = "multiply";
            touch.answerNumber = i;
        }
        answerVars()->correctAnswer = 2;
    }

    void spinCorrect() override {
        engine::GameObject* group = group_.get();
        for (auto* box : group->getComponentsInChildren<engine::BoxCollider2D>()) {
            box->setEnabled(false);
        }
        startRoutine(
            ParticleManager::playParticle("blast", group->transform().find("btn2")->position()));
        mascotYes();
        finishQuestion();
        closeAfter(3.0f, [this] {
            sendQuestionOver(1.0f);
            engine::world().destroy(*group_.get());
            askNextQuestion();
        });
    }

    void wrongAnswer() override { mascotNo(); }

    int setUps = 0;

  private:
    engine::Ref<engine::GameObject> group_;
};

}  // namespace shelltest
