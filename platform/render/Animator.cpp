/*
 * Switches the sprite of a renderer or UI image according to the current state and elapsed game
 * time. Adding the first state and play() both rewind to frame 0 and show it at once; update()
 * then advances the frame, and apply() pushes the chosen sprite to the picture.
 */
#include "platform/render/Animator.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiImage.h"

namespace engine {

void Animator::addState(std::string name, std::vector<std::shared_ptr<Sprite>> frames,
                        float framesPerSecond, bool loop) {
    // Checked before the insertion, which makes the map non-empty.
    const bool first = states_.empty();
    states_[name] = State{std::move(frames), framesPerSecond, loop};
    if (first) {
        current_ = std::move(name);
        elapsed_ = 0;
        frame_ = 0;
        apply();
    }
}

bool Animator::hasState(std::string_view name) const {
    return states_.count(name) > 0;
}

void Animator::play(std::string_view name) {
    if (!hasState(name)) {
        Log::write("animator on " + gameObject().name() + ": no state " + std::string(name));
        return;
    }
    current_ = std::string(name);
    elapsed_ = 0;
    frame_ = 0;
    apply();
}

void Animator::update() {
    auto it = states_.find(current_);
    if (it == states_.end()) return;
    const State& s = it->second;
    const int count = static_cast<int>(s.frames.size());
    // Single pictures and non-positive rates stay on their frame.
    if (count <= 1 || s.framesPerSecond <= 0) return;
    elapsed_ += World::current().clock().deltaTime();
    int f = static_cast<int>(std::floor(elapsed_ * s.framesPerSecond));
    // With 4 frames at 8 per second, 0.6 s gives f = 4: looping wraps to frame 0, otherwise frame
    // 3 is held.
    f = s.loop ? f % count : (f < count ? f : count - 1);
    if (f != frame_) {
        frame_ = f;
        apply();
    }
}

void Animator::apply() {
    auto it = states_.find(current_);
    // A state without frames leaves the previous sprite showing.
    if (it == states_.end() || it->second.frames.empty()) return;
    const auto& sprite = it->second.frames[static_cast<std::size_t>(frame_)];
    if (auto* r = gameObject().getComponent<SpriteRenderer>()) {
        r->setSprite(sprite);
    } else if (auto* image = gameObject().getComponent<UiImage>()) {
        image->setSprite(sprite);
    }
}

}  // namespace engine
