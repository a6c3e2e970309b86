#pragma once
// The multiplication game: a x b = ? (both factors 1 to 5) as a row of two numbers, a times
// sign, an equals sign and a hidden product, drawn below as a shapes of b dots each, with four
// answer buttons left to right, exactly one of them the product. The component sits on
// "GameManager"; taps on its buttons come through NewTouch with the tap key "multiply" and the
// button's position 1 to 4, which is also what AnswerVars::correctAnswer holds.
//
// Everything a question shows lies under two parent objects at the world origin: "Obj group"
// (the row, the shapes and the dots) and "button group" (the buttons). A right answer shows the
// product, swings the right button and, 3 s later, sends "QUESTIONOVER" 1.0, removes both groups
// and asks the next question.
//
// Scene values: spriteList ([0] the times sign, [1] the equals sign, [2] the dot), shapeList
// (the shapes, entries 0 to 3 used) and btnPrefabs, the template of the numbers and buttons by
// name (a sprite, a box collider and a text label on the object or a child).
#include <array>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/SpriteList.h"
#include "shell/QuestionGame.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace games {

class MultiplyGame : public shell::QuestionGame {
  public:
    static constexpr std::string_view kClassName = "MultiplyGame";
    std::string_view className() const override { return kClassName; }

    void SetupQuestion() override;
    using QuestionGame::spinCorrect;
    using QuestionGame::wrongAnswer;
    void spinCorrect() override;
    void wrongAnswer() override;
    // "Destroy fired", both groups removed, the next question asked.
    void destroyObjects();

    engine::SpriteList spriteList;
    engine::SpriteList shapeList;
    std::string btnPrefabs;

  protected:
    void clearQuestion() override;

  private:
    void drawChoices();
    // An instance of btnPrefabs under `parent` showing `number`; null (logged) when the template
    // or its parts are missing. `answerNumber` > 0 makes it an answer button.
    engine::GameObject* makeNumber(engine::Vec3 position, int number, float fontSize, int textOrder,
                                   engine::GameObject& parent, int answerNumber);
    engine::GameObject* makePicture(const char* name, const engine::SpriteList& list,
                                    std::size_t index, engine::Vec3 position);
    bool layOutRow(engine::GameObject& group);
    bool layOutButtons(engine::GameObject& group);
    bool layOutGroups(engine::GameObject& group);
    void removeGroups();

    engine::Ref<engine::GameObject> equalObj_;
    engine::Ref<engine::GameObject> operatorObj_;
    engine::Ref<engine::GameObject> AnswerObj_;
    engine::Ref<engine::GameObject> leftObj_;
    engine::Ref<engine::GameObject> rightObj_;
    std::array<engine::Ref<engine::GameObject>, 4> btn_;  // btn1 .. btn4
    engine::Ref<engine::GameObject> btnGroup_;
    engine::Ref<engine::GameObject> objGroup_;
    int lowNum_ = 1;
    int highNum_ = 5;
    int firstNum_ = 0;
    int secondNum_ = 0;
    int AnswerNum_ = 0;
    std::array<int, 4> choice_{};
    std::array<engine::Ref<engine::GameObject>, 5> disObj_;
    std::array<engine::Ref<engine::GameObject>, 10> dotObj_;
    int ranPlace_ = 0;
};

}  // namespace games
