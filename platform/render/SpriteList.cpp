/*
 * Loads pictures in the order of their names, keeping null entries so that indices still match,
 * and finds them by name, passing over the null ones.
 */
#include "platform/render/SpriteList.h"

#include "platform/render/Resources.h"

namespace engine {

SpriteList SpriteList::load(const std::vector<std::string>& names) {
    SpriteList list;
    for (const auto& n : names) list.add(Resources::loadSprite(n));
    return list;
}

int SpriteList::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        if (sprites_[i] && sprites_[i]->name() == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
