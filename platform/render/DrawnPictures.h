#pragma once
// The pictures a frame of the world would draw now, found by running the scene renderer into a
// target that only takes note of them (before a scene's first frame, to read or keep just those).
#include <cstdint>
#include <unordered_set>

#include "platform/render/DrawTarget.h"
#include "platform/render/SceneRenderer.h"

namespace engine {

class DrawnPictures : public DrawTarget {
  public:
    explicit DrawnPictures(World& world) { SceneRenderer::render(world, *this); }
    bool has(std::uint64_t spriteId) const { return ids_.count(spriteId) != 0; }
    bool has(const Sprite& sprite) const { return has(sprite.id()); }

    void begin(int, int, Color) override {}
    void draw(const DrawCommand& command) override {
        if (command.sprite) ids_.insert(command.sprite->id());
    }
    void end() override {}

  private:
    std::unordered_set<std::uint64_t> ids_;
};

}  // namespace engine
