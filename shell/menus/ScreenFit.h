#pragma once
// Keeps what lies under it in proportion while the scene's ScreenScaler stretches the 1024 x 768
// frame to the window: its own object gets the scale that makes the world scale the same in
// both directions, so round pictures stay round, and sits at a chosen point of the stretched
// frame.
//
// Fit: the uniform scale is the smaller of the two stretch ratios, so a 10.24 x 7.68 layout
// under it is whole on screen (content, buttons). Cover: the larger one, so a full-frame picture
// under it fills the window and may lose a strip at two edges (backgrounds).
//
// Placement: `anchor` is a point of the frame ((0, 0) its bottom left, (1, 1) its top right,
// (0.5, 0.5) the middle); `offset` moves the object from that point in reference units, scaled
// with the uniform scale, so a button pinned to a corner keeps its distance from that corner.
// The layout is renewed at creation, each frame, and by the scaler right after it stretches.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace shell {

class ScreenFit : public engine::Component {
  public:
    enum class Mode { Fit, Cover };

    Mode mode = Mode::Fit;
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 offset{0.0f, 0.0f};
    float scale = 1.0f;
    float depth = 0.0f;  // local z

    void awake() override;
    void update() override;
    // Lays the object out for a parent stretched by `stretch` (the scaler's two ratios).
    void apply(engine::Vec2 stretch);
    // The uniform scale for a parent stretched by `stretch`, before `scale`.
    float uniformScale(engine::Vec2 stretch) const;
};

}  // namespace shell
