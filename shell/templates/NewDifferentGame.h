#pragma once
// The starting point of a further game, laid out like a tap game. It is registered nowhere, so
// the question scheduler never asks it for a question.
#include <cstdint>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/render/SpriteList.h"
#include "shell/QuestionGame.h"

namespace engine {
class GameObject;
}

namespace shell {

class GameDecider;

class NewDifferentGame : public QuestionGame {
  public:
    static constexpr std::string_view kClassName = "NewDifferentGame";
    std::string_view className() const override { return kClassName; }

    void start() override {}
    void update() override {}
    void SetupQuestion() override {}

    engine::SpriteList spriteList;
    std::int32_t randomAnswer = 0;
    engine::Ref<engine::GameObject> exampleAnswer;

  private:
    std::int32_t image1 = 0;
    std::int32_t image2 = 0;
    std::int32_t answerNumber = 0;
    engine::Ref<engine::GameObject> gText;
    engine::Ref<engine::GameObject> answer1;
    engine::Ref<engine::GameObject> answer2;
    engine::Ref<engine::GameObject> answer3;
    engine::Ref<engine::GameObject> answer4;
    engine::Ref<GameDecider> gameDecider;
};

}  // namespace shell
