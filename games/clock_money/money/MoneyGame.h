#pragma once
// The steps the four money games share: three answer buttons under one question parent object,
// the right answer (all buttons locked, the right one swinging with a burst, praise, the
// correct sound, the mascot's "Yes") and the wrong one (try-again voice, wrong sound, "No"),
// and the end of the question 3 s after the right answer: "QUESTIONOVER" 1.0, the parent
// removed, the next question asked. The money games leave the game board as it is.
//
// Scene values: spriteList (the coin or note pictures, in the order of the game's value table)
// and rectTemplates, the answer-button template (a box collider and a text label on it or a
// child).
#include <array>
#include <cstddef>
#include <string>

#include "platform/render/SpriteList.h"
#include "shell/QuestionGame.h"

namespace games::clock_money {

class MoneyGame : public shell::QuestionGame {
  public:
    using QuestionGame::spinCorrect;
    using QuestionGame::wrongAnswer;
    void spinCorrect() override;
    void wrongAnswer() override;

    engine::SpriteList spriteList;
    std::string rectTemplates;

    static constexpr std::array<float, 3> kButtonX{2.3f, 5.12f, 7.9f};

  protected:
    // Clears a question of this game that is still open and makes the parent of a new one.
    engine::GameObject& beginQuestion(const char* parentName);
    void clearQuestion() override;
    // Whether the list holds a picture at `index`, and the reason when it does not.
    bool hasPicture(std::size_t index) const;
    std::string noPicture(std::size_t index) const;
    // A picture object under `parent` at sorting order 2, or null without the picture.
    engine::GameObject* makePicture(const char* name, std::size_t index, engine::Vec3 at,
                                    engine::GameObject& parent);
    // Content this game cannot show: the question's parent removed and the next question
    // asked (QuestionGame::skipQuestion, one log line with `why`).
    void refuseQuestion(const std::string& why);

    std::array<engine::Ref<engine::GameObject>, 3> btn_;
    // The slot of the right button.
    int rightSlot_ = 0;

  private:
    engine::Ref<engine::GameObject> group_;
};

}  // namespace games::clock_money
