#pragma once
// An ordered list of pictures that a scene sets on a component (the coin pictures, the shapes,
// the mascot's frames). Games index it with numbers from their tables, so access is checked, and
// a picture that failed to load keeps its place as an empty entry.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace engine {

class SpriteList {
  public:
    SpriteList() = default;
    SpriteList(std::initializer_list<std::shared_ptr<Sprite>> sprites) : sprites_(sprites) {}
    explicit SpriteList(std::vector<std::shared_ptr<Sprite>> sprites)
        : sprites_(std::move(sprites)) {}

    // Loads each picture by name through Resources; a missing one is an empty entry.
    static SpriteList load(const std::vector<std::string>& names);

    std::size_t size() const { return sprites_.size(); }
    bool empty() const { return sprites_.empty(); }
    // Throws std::out_of_range for an index outside the list.
    const std::shared_ptr<Sprite>& at(std::size_t index) const { return sprites_.at(index); }
    // The index of the first sprite with this name, or -1.
    int indexOf(std::string_view name) const;
    void add(std::shared_ptr<Sprite> sprite) { sprites_.push_back(std::move(sprite)); }

    auto begin() const { return sprites_.begin(); }
    auto end() const { return sprites_.end(); }

  private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
