#pragma once
// Plays named states on its object's picture (the SpriteRenderer, else the UiImage, of the same
// object): each state is one sprite or a short sequence of sprites shown at a frame rate, looping
// or holding its last frame. The first state added is the one shown until play() picks another.
// Frames advance on the game clock.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace engine {

class Animator : public Component {
  public:
    struct State {
        std::vector<std::shared_ptr<Sprite>> frames;
        float framesPerSecond = 8.0f;
        bool loop = true;
    };

    void addState(std::string name, std::vector<std::shared_ptr<Sprite>> frames,
                  float framesPerSecond = 8.0f, bool loop = true);
    bool hasState(std::string_view name) const;

    // Shows the state from its first frame (again, when it is already playing). An unknown name
    // is logged and the current state stays.
    void play(std::string_view name);
    const std::string& currentState() const { return current_; }
    int currentFrame() const { return frame_; }

    void start() override { apply(); }
    void update() override;

  private:
    void apply();

    std::map<std::string, State, std::less<>> states_;
    std::string current_;
    float elapsed_ = 0;
    int frame_ = 0;
};

}  // namespace engine
