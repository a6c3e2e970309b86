/*
 * Turns a press on a Play Again button into a call on the matching bubble game, and offers the
 * shared counters' reset and a random colour. start must have run before a press can reach a game,
 * since it looks the six games up on the manager object and keeps references to them. A press
 * compares currentGame with the tap keys of the variant table and calls playAgainEvent on the game
 * found.
 */
#include "games/numbers/bubbles/NumberScore.h"

#include <array>

#include "games/numbers/bubbles/EvenNumberGame.h"
#include "games/numbers/bubbles/GreaterNumberGame.h"
#include "games/numbers/bubbles/LessNumberGame.h"
#include "games/numbers/bubbles/NegativeNumberGame.h"
#include "games/numbers/bubbles/OddNumberGame.h"
#include "games/numbers/bubbles/PositiveNumberGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "shell/menus/SceneObjects.h"

namespace games {
namespace {

// Looks the game up by its concrete class but returns it as BubbleGame, so that all six references
// share one type. Without a manager or that component the reference is empty, which onPointerDown
// checks.
template <class Game>
engine::Ref<BubbleGame> gameOn(engine::GameObject* manager) {
    return engine::refTo<BubbleGame>(manager ? manager->getComponent<Game>() : nullptr);
}

}  // namespace

void NumberScore::start() {
    engine::GameObject* manager = engine::world().find(shell::objects::kGameManager);
    gameManager_ = engine::refTo(manager);
    oddNumberGame_ = gameOn<OddNumberGame>(manager);
    evenNumberGame_ = gameOn<EvenNumberGame>(manager);
    negativeNumberGame_ = gameOn<NegativeNumberGame>(manager);
    positiveNumberGame_ = gameOn<PositiveNumberGame>(manager);
    greaterNumberGame_ = gameOn<GreaterNumberGame>(manager);
    lessNumberGame_ = gameOn<LessNumberGame>(manager);
}

void NumberScore::onPointerDown() {
    const std::array<const engine::Ref<BubbleGame>*, 6> inOrder{
        &oddNumberGame_,      &evenNumberGame_,    &negativeNumberGame_,
        &positiveNumberGame_, &greaterNumberGame_, &lessNumberGame_};
    // Runs parallel to inOrder: entry i of both arrays must mean the same game, or a key would
    // replay another one.
    const std::array<const BubbleVariant*, 6> keys{&kOddNumberVariant,      &kEvenNumberVariant,
                                                   &kNegativeNumberVariant, &kPositiveNumberVariant,
                                                   &kGreaterNumberVariant,  &kLessNumberVariant};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (currentGame != keys[i]->tapKey) continue;
        if (BubbleGame* game = inOrder[i]->get()) {
            game->playAgainEvent();
        } else {
            engine::Log::write("NumberScore: no " + std::string(keys[i]->className) +
                               " on GameManager");
        }
        return;
    }
}

// Leaves lives untouched; a caller that wants them back sets them itself.
void NumberScore::resetNum() {
    NumGamePlayed = 0;
    correctAnswer = 0;
}

engine::Color NumberScore::randomColor() const {
    if (ColorList.empty()) {
        engine::Log::write("NumberScore: randomColor needs a colour list");
        return engine::Color::white();
    }
    const int count = static_cast<int>(ColorList.size());
    const int i = engine::Random::range(0, count);
    // The clamp keeps the index at count - 1 or below, whatever the draw returns at its upper end.
    const Color32& c = ColorList.at(static_cast<std::size_t>(i < count ? i : count - 1));
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace games
