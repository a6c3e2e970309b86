/*
 * Registers the two templates of the place-value game and writes their names into each
 * DigitalValues component on the given object, so those components must already be there.
 */
#include "games/clock_money/placevalue/PlaceValueContent.h"

#include "games/clock_money/AnswerTemplates.h"
#include "games/clock_money/placevalue/DigitalValues.h"
#include "platform/core/GameObject.h"

namespace games::clock_money {
namespace {

constexpr ButtonShape kPlaceButton{"answers/button-square", 170, 100, {1.7f, 1.0f}, 5.0f};

}  // namespace

void setUpPlaceValueContent(engine::GameObject& gameManager) {
    registerButtonTemplate(kPlaceButtonTemplate, kPlaceButton);
    registerTextTemplate(kPlaceTextTemplate);
    // With no such component the loop does nothing, and the templates stay registered.
    for (DigitalValues* game : gameManager.getComponents<DigitalValues>()) {
        game->btnRectTemplate = kPlaceButtonTemplate;
        game->templateText = kPlaceTextTemplate;
    }
}

}  // namespace games::clock_money
