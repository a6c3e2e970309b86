#include "shell/QuestionGame.h"

#include <string>

#include "platform/core/Log.h"

namespace shell {
namespace {

void notOffered(const QuestionGame& game, const char* what) {
    engine::Log::write(std::string(game.className()) + " has no " + what);
}

}  // namespace

void QuestionGame::spinCorrect() {
    notOffered(*this, "spinCorrect()");
}
void QuestionGame::spinCorrect(int) {
    notOffered(*this, "spinCorrect(int)");
}
void QuestionGame::wrongAnswer() {
    notOffered(*this, "wrongAnswer()");
}
void QuestionGame::wrongAnswer(int) {
    notOffered(*this, "wrongAnswer(int)");
}

}  // namespace shell
