#pragma once
// A draw target that keeps the commands of the last frame, for tests of what is drawn and in
// which order.
#include <string>
#include <vector>

#include "platform/render/DrawTarget.h"

namespace engine {

class RecordingDrawTarget : public DrawTarget {
  public:
    void begin(int width, int height, Color background) override {
        width_ = width;
        height_ = height;
        background_ = background;
        commands_.clear();
    }
    void draw(const DrawCommand& command) override { commands_.push_back(command); }
    void end() override {}

    const std::vector<DrawCommand>& commands() const { return commands_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Color background() const { return background_; }

    // What each command shows, in order: the sprite's name or the line of text ("" for rects).
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& c : commands_) {
            out.push_back(c.kind == DrawKind::Sprite ? (c.sprite ? c.sprite->name() : "") : c.text);
        }
        return out;
    }

  private:
    int width_ = 0;
    int height_ = 0;
    Color background_;
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
