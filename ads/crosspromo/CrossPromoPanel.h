#pragma once
// Builds the cross-promotion panel into a scene: the object "CrossPromo" with CanvasCrossPromo
// (its catalogue address and app key from the configuration values "crosspromo.url" and
// "crosspromo.appId"), the panel "CrossPromoCanvas" on a canvas of its own above the screen's
// UI and below the parent gate (hidden until opened), the button "MoreAppsButton" that opens it
// (hidden until the panel is ready), and the scene's parent gate when it has none yet.
//
// Panel layout, reference pixels: the background covers the screen and swallows taps; header
// and close button along the top; the featured app with its download button; the middle banner
// and title; two rows of six app tiles, each a background, an icon and a name.
#include "platform/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ads {

class CanvasCrossPromo;

class CrossPromoPanel {
  public:
    static constexpr int kCanvasOrder = 15;
    static constexpr float kCanvasDepth = -55.0f;

    // `buttonParent` is the screen's canvas; `buttonPosition` the middle of the opening button.
    static CanvasCrossPromo& build(engine::World& world, engine::GameObject& buttonParent,
                                   engine::Vec2 buttonPosition);
};

}  // namespace ads
