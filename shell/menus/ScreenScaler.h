#pragma once
// Stretches what a scene lays out under the scaler's object for the 1024 x 768 reference frame
// to the screen, in both directions, and keeps the camera at 100 pixels per world unit. The
// ratios and the camera size are renewed every frame, so a change of the window size is
// followed at the next frame.
//
// The scaler also moves the camera, and its own object, so that the bottom left corner of the
// frame as the scene placed the camera stays at the screen's bottom left corner: heights the
// scene gives in world units, such as the settings group's 0 and -8, then mean the same place
// at every window size. What must keep its proportions goes under a ScreenFit below the scaler;
// the scaler lays those out right after it stretches.
//
// One scaler per scene: the first becomes the instance, a later one removes its own object.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace shell {

class ScreenScaler : public engine::Component {
  public:
    // The scene's scaler, or nullptr.
    static ScreenScaler* instance();

    void awake() override;
    void start() override;
    void update() override;

    float provideWidthRatio() const { return widthRatio; }
    float provideHeightRatio() const { return heightRatio; }

    // Scene value: the object that carries the scene's camera.
    engine::Ref<engine::GameObject> camera;
    // Scene value, for a scene whose world objects are placed in world units rather than under
    // the scaler (the game scene): the camera stays centred where the scene put it and shows
    // the whole reference frame at the largest size that fits the screen, so the scene keeps
    // its proportions and nothing of it is cut off; what stands under the scaler (the
    // background) is stretched to match, and the ratios say how much in world terms. Where the
    // window is taller than the frame, the camera shows the world only across the frame's
    // height (its shown rows), so what the scene parks above or below the frame stays out of
    // view and out of reach; the scenery (Scenery) and the UI fill the window.
    bool fitFrame = false;

    int screenWidth = 0;
    int screenHeight = 0;
    int originalWidth = 1024;
    int originalHeight = 768;
    float widthRatio = 1.0f;
    float heightRatio = 1.0f;

  private:
    static engine::Ref<ScreenScaler>& instanceSlot();
    engine::Ref<engine::Camera> c;
    engine::Vec2 corner_{0.0f, 0.0f};  // the frame's bottom left corner in the world
};

}  // namespace shell
