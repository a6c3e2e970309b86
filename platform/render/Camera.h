#pragma once
// The orthographic camera. It looks along +z, unturned, from its world position; the view is
// 2 x orthographicSize world units high and as wide as the screen's proportions make it, centred
// on the camera's x and y. At the 1024 x 768 reference screen, a camera at (5.12, 3.84, -10) with
// size 3.84 shows exactly the reference frame, 10.24 x 7.68 units from the origin at the bottom
// left, at 100 pixels per unit.
//
// Screen points are in pixels with the origin at the top left of the screen and y down (as in
// Screen.h and PointerInput), and their z is the depth in world units in front of the camera:
// screenToWorldPoint({x, y, 0}) lies at the camera's own z, and worldToScreenPoint gives a z of
// the point's world z minus the camera's.
//
// A camera may show the world only between two heights (its shown rows), as a window of a
// reference frame: at a window taller than the frame, what the scene parks above or below the
// frame stays out of view however much of the window lies there. World objects are drawn only
// between the two heights, and the pointer reaches no world collider beyond them; the scenery
// (what stands under a Scenery object) and the UI fill the whole window.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// What a camera shows: its world position and orthographic size, and the conversions.
struct CameraView {
    // World heights, bottom below top.
    struct Rows {
        float bottom = 0.0f;
        float top = 0.0f;
    };

    Vec3 position{5.12f, 3.84f, -10.0f};
    float orthographicSize = 3.84f;
    // Where set, the world is shown only between these heights.
    std::optional<Rows> shownRows;

    // The width and height of the view in world units, for the current Screen size.
    Vec2 worldSize() const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    // Whether a world point at height y is in view as far as the shown rows go.
    bool showsHeight(float y) const;
};

class Camera : public Component {
  public:
    static constexpr float kDefaultOrthographicSize = 3.84f;

    // Half the view's height in world units.
    float orthographicSize = kDefaultOrthographicSize;
    // The world heights the camera shows the world between; unset, the whole view.
    std::optional<CameraView::Rows> shownRows;

    // The first camera that is enabled on an active object, or nullptr.
    static Camera* main();
    // The view of the main camera; without one, the default view: a camera at
    // (5.12, 3.84, -10) with size 3.84.
    static CameraView mainView();

    CameraView view() const;
    Vec3 screenToWorldPoint(Vec3 screen) const { return view().screenToWorldPoint(screen); }
    Vec3 worldToScreenPoint(Vec3 world) const { return view().worldToScreenPoint(world); }
};

}  // namespace engine
