/*
 * Registers the answer-button template, builds the coin and note sprite lists once, and hands each
 * MoneyGame component of the given object one of the lists and the template key.
 */
#include "games/clock_money/money/MoneyContent.h"

#include <array>
#include <string_view>

#include "games/clock_money/AnswerTemplates.h"
#include "games/clock_money/money/MoneyGame.h"
#include "games/clock_money/money/MoneyTables.h"
#include "platform/core/GameObject.h"
#include "platform/render/Resources.h"

namespace games::clock_money {
namespace {

constexpr ButtonShape kMoneyButton{"answers/button", 240, 80, {2.4f, 0.7f}, 2.8f};

template <std::size_t N>
engine::SpriteList pictures(const std::array<std::string_view, N>& names, int wide, int high) {
    engine::SpriteList list;
    // The list keeps the order of the names, because the games use one index for both a picture
    // and its value.
    for (std::string_view name : names) {
        list.add(engine::pictureOr(name, wide, high, engine::Color{0.85f, 0.85f, 0.88f, 1}));
    }
    return list;
}

}  // namespace

void setUpMoneyContent(engine::GameObject& gameManager) {
    registerButtonTemplate(kMoneyButtonTemplate, kMoneyButton);
    const engine::SpriteList coins = pictures(kCoinPictures, 200, 200);
    const engine::SpriteList notes = pictures(kNotePictures, 500, 240);
    for (MoneyGame* game : gameManager.getComponents<MoneyGame>()) {
        // Both coin class names begin with "Coin"; any other name gets the notes, so a new coin
        // game needs that prefix.
        const bool coinGame = game->className().starts_with("Coin");
        game->spriteList = coinGame ? coins : notes;
        game->rectTemplates = kMoneyButtonTemplate;
    }
}

}  // namespace games::clock_money
