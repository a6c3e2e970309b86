/*
 * Picks the next question's game and hands control to it. decideWhichGame turns the held category
 * into a table row, the row into a drawn class name and that name into a component on this object,
 * then closes the open question, sets up the new one and raises the fired event. It needs the
 * board reference that onEnable records; a missing holder, board or game ends the call with a log
 * line and no event.
 */
#include "shell/GameDecider.h"

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/CategoryTable.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/QuestionGame.h"
#include "shell/menus/SceneObjects.h"

namespace shell {
namespace {

void setBoardDrawing(engine::GameObject& board, bool on) {
    if (auto* sprite = board.getComponent<engine::SpriteRenderer>()) sprite->setEnabled(on);
}

}  // namespace

bool GameDecider::playAll = false;

GameDecider::QuestionFired& GameDecider::OnQuestionFired() {
    static QuestionFired event;
    return event;
}

GameDecider::QuestionFired& GameDecider::OnQuestionFinished() {
    static QuestionFired event;
    return event;
}

void GameDecider::onEnable() {
    engine::GameObject* board = engine::world().find(objects::kGameboard);
    gameboard_ = engine::refTo(board);
    // Only the sprite is switched off; the object stays active, so find by name still sees it.
    if (board) setBoardDrawing(*board, false);
}

void GameDecider::start() {
    decideWhichGame();
    playAll = false;
}

QuestionGame* GameDecider::openGame() const {
    return openGame_.get();
}

void GameDecider::dropOpenQuestion() {
    QuestionGame* open = openGame_.get();
    if (!open) return;
    open->dropQuestion();
    openGame_ = {};
    // A question that hid the board would have shown it again at its end; find by name sees
    // active objects only, so the next game could not find it otherwise.
    if (engine::GameObject* board = gameboard_.get(); board && !board->activeSelf()) {
        board->setActive(true);
    }
}

void GameDecider::decideWhichGame() {
    engine::Random::reseedFromTicks();

    MainAppManager* holder = MainAppManager::Instance();
    if (!holder) {
        engine::Log::write("GameDecider: no MainAppManager, no question asked");
        return;
    }
    randomGame_ = holder->getLevel();

    engine::GameObject* board = gameboard_.get();
    if (!board) {
        engine::Log::write("GameDecider: no gameboard, no question asked");
        return;
    }
    setBoardDrawing(*board, true);

    const CategoryRow* row = nullptr;
    if (isPlayAll(randomGame_)) {
        playAll = true;
        // Every category with the same chance. The shell's rows are categories 1 to 12 in
        // order, so without a family's row this draws the category itself from 1 to 12.
        const std::vector<const CategoryRow*> rows = categoryRows();
        // The upper end of range is excluded, hence the + 1. The draw is a position, not a
        // category: with one family row of category 20, a draw of 13 takes rows[12] and
        // randomGame_ becomes 20.
        const int drawn = engine::Random::range(1, static_cast<int>(rows.size()) + 1);
        row = rows[static_cast<std::size_t>(drawn - 1)];
        randomGame_ = row->category;
    } else {
        row = categoryRow(randomGame_);
    }

    if (row) {
        // For tenses, range(0, 6) gives 0 to 5, and 4 leads to TensesWord. A row without a draw
        // passes its drawMin, 0, which matches its only game.
        const int drawn =
            row->draws ? engine::Random::range(row->drawMin, row->drawMax + 1) : row->drawMin;
        const std::string_view className = gameForDraw(*row, drawn);
        QuestionGame* chosen = GameRegistry::find(gameObject(), className);
        if (!chosen) {
            engine::Log::write("GameDecider: no " + std::string(className) +
                               " on GameManager, no question asked");
            return;
        }
        engine::Log::write("GameDecider: category " + std::to_string(randomGame_) + ", " +
                           std::string(className));
        // Dropped only once the new game is found, so a failed lookup leaves the open question in
        // place. It must come before SetupQuestion, because the same game may be drawn again and
        // would lose its new question.
        dropOpenQuestion();
        openGame_ = engine::refTo(chosen);
        chosen->SetupQuestion();
    }
    startQuestion();
}

void GameDecider::finishQuestion() {
    OnQuestionFinished().raise();
}

void GameDecider::startQuestion() {
    OnQuestionFired().raise();
}

}  // namespace shell
