#include "games/language/tenses/TensesGame.h"

#include "games/language/tenses/TensesParts.h"
#include "platform/core/World.h"
#include "shell/AudioFx.h"
#include "shell/QuestionAnswerAudio.h"

namespace games {

using namespace tenses;

void TensesGame::wrongAnswer() {
    shell::QuestionAnswerAudio::playNegativeAudio();
    shell::AudioFx::playWrongAudio();
    mascotNo();
}

void TensesGame::praiseAndClose() {
    shell::QuestionAnswerAudio::playPositiveAudio();
    shell::AudioFx::playCorrectAudio();
    mascotYes();
    closeAfter(kClosingWait, [this] { endQuestion(); });
    finishQuestion();
}

void TensesGame::clearQuestion() {
    if (engine::GameObject* group = objGroup_.get()) engine::world().destroy(*group);
    objGroup_ = {};
}

void TensesGame::endQuestion() {
    sendQuestionOver(kAdPoints);
    showBoard(gameboard_);
    if (engine::GameObject* group = objGroup_.get()) engine::world().destroy(*group);
    askNextQuestion();
}

}  // namespace games
