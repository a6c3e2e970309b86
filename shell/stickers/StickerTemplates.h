#pragma once
// The sticker templates: "prefabs/sticker", the template the sticker screen offers and places
// (a picture, a box collider and a DragScript), and one template per sticker picture,
// "prefabs/" + picture name ("prefabs/sticker-heart"), which the sticker list file names.
#include <string>
#include <vector>

namespace shell {

class StickerTemplates {
  public:
    static constexpr const char* kStickerPrefab = "prefabs/sticker";
    static constexpr const char* kPrefix = "prefabs/";
    // Drawing order of the stickers, above the screen's background.
    static constexpr int kSortingOrder = 10;
    // Stickers are drawn at this scale of their 160 px pictures.
    static constexpr float kScale = 0.65f;

    // The sticker pictures by resource name, in the order of the sticker screen's list; the
    // first is never offered.
    static const std::vector<std::string>& pictureNames();
    // The picture name without its group: "stickers/sticker-heart" -> "sticker-heart".
    static std::string templateName(const std::string& pictureName);

    static void registerAll();
};

}  // namespace shell
