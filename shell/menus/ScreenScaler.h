#pragma once
// Stretches what a scene lays out under the scaler's object for the 1024 x 768 reference frame
// to the screen, in both directions, and keeps the camera at 100 pixels per world unit. The
// ratios and the camera size are renewed every frame, so a change of the window size is
// followed at the next frame.
//
// One scaler per scene: the first becomes the instance, a later one removes its own object.
#include "platform/core/Component.h"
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

    int screenWidth = 0;
    int screenHeight = 0;
    int originalWidth = 1024;
    int originalHeight = 768;
    float widthRatio = 1.0f;
    float heightRatio = 1.0f;

  private:
    static engine::Ref<ScreenScaler>& instanceSlot();
    engine::Ref<engine::Camera> c;
};

}  // namespace shell
