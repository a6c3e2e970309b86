/*
 * Runs the life of a money question around one parent object, which group_ refers to. A derived
 * SetupQuestion calls beginQuestion, hangs its pictures and buttons under the returned parent, and
 * fills btn_ and rightSlot_. spinCorrect needs those two for the reward and removes the parent
 * after a wait, whereas wrongAnswer leaves the question standing.
 */
#include "games/clock_money/money/MoneyGame.h"

#include "games/clock_money/TapAnswers.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioFx.h"
#include "shell/QuestionAnswerAudio.h"

namespace games::clock_money {
namespace {

constexpr float kClosingWait = 3.0f;
constexpr float kAdPoints = 1.0f;
constexpr int kPictureOrder = 2;

}  // namespace

engine::GameObject& MoneyGame::beginQuestion(const char* parentName) {
    // The closing callback reads group_ when it runs, so one left over from the old question would
    // remove the new parent; it is stopped first.
    if (engine::GameObject* open = group_.get(); open && !open->isPendingDestroy()) {
        stopRoutine(kClosingRoutine);
        engine::world().destroy(*open);
    }
    btn_ = {};
    engine::GameObject& group = makeQuestionParent(parentName);
    group_ = group.ref();
    return group;
}

void MoneyGame::clearQuestion() {
    if (engine::GameObject* group = group_.get()) engine::world().destroy(*group);
    group_ = {};
}

bool MoneyGame::hasPicture(std::size_t index) const {
    return index < spriteList.size() && spriteList.at(index);
}

std::string MoneyGame::noPicture(std::size_t index) const {
    return "no picture " + std::to_string(index) + " in a list of " +
           std::to_string(spriteList.size());
}

void MoneyGame::refuseQuestion(const std::string& why) {
    btn_ = {};
    skipQuestion(why);
}

engine::GameObject* MoneyGame::makePicture(const char* name, std::size_t index, engine::Vec3 at,
                                           engine::GameObject& parent) {
    // Checked before the object is created, so a missing picture leaves no empty object in the
    // world.
    if (!hasPicture(index)) return nullptr;
    engine::GameObject& picture = engine::world().createObject(name);
    picture.addComponent<engine::SpriteRenderer>(spriteList.at(index))
        .setSortingOrder(kPictureOrder);
    picture.transform().setPosition(at);
    picture.transform().setParent(&parent.transform());
    return &picture;
}

void MoneyGame::spinCorrect() {
    rewardRightAnswer(*this, btn_, static_cast<std::size_t>(rightSlot_));
    shell::QuestionAnswerAudio::playPositiveAudio();
    shell::AudioFx::playCorrectAudio();
    mascotYes();
    closeAfter(kClosingWait, [this] {
        sendQuestionOver(kAdPoints);
        if (engine::GameObject* group = group_.get()) engine::world().destroy(*group);
        // Emptied before the next question is asked, so beginQuestion finds no open parent to
        // destroy again.
        group_ = {};
        askNextQuestion();
    });
    finishQuestion();
}

void MoneyGame::wrongAnswer() {
    shell::QuestionAnswerAudio::playNegativeAudio();
    shell::AudioFx::playWrongAudio();
    mascotNo();
}

}  // namespace games::clock_money
