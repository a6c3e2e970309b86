/*
 * Registers the clock answer button and hands the three clock pictures and that button's name to
 * the clock games already attached to the given object.
 */
#include "games/clock_money/clocks/ClockContent.h"

#include "games/clock_money/AnswerTemplates.h"
#include "games/clock_money/clocks/ClockGame.h"
#include "games/clock_money/clocks/ReadClockGame.h"
#include "platform/core/GameObject.h"
#include "platform/render/Resources.h"

namespace games::clock_money {
namespace {

constexpr ButtonShape kClockButton{"answers/button", 240, 80, {2.4f, 0.72f}, 2.3f};

engine::SpriteList clockPictures() {
    using engine::pictureOr;
    // The order must match `kHourHandPicture`, `kMinuteHandPicture` and `kFacePicture` (0, 1, 2),
    // because `buildClock` picks each part by those indices.
    return {pictureOr("clock/hour-hand", 30, 96, engine::Color{0.11f, 0.17f, 0.33f, 1}),
            pictureOr("clock/minute-hand", 22, 180, engine::Color{0.9f, 0.22f, 0.27f, 1}),
            pictureOr("clock/clock-face", 360, 360, engine::Color::white())};
}

}  // namespace

void setUpClockContent(engine::GameObject& gameManager) {
    registerButtonTemplate(kClockButtonTemplate, kClockButton);
    const engine::SpriteList clock = clockPictures();
    for (ClockGame* game : gameManager.getComponents<ClockGame>()) game->spriteList = clock;
    for (ReadClockGame* game : gameManager.getComponents<ReadClockGame>()) {
        // Only the name is stored, so it must be the one registered above.
        game->btnTemplate = kClockButtonTemplate;
    }
}

}  // namespace games::clock_money
