#pragma once
// The sticker screen. At start it offers four stickers drawn from `stickerObjects` in a row at
// y -3.3 ("sticker1" to "sticker4") and places the stickers of the sticker book, which lives in
// the preference store:
//   "numberOfStickers"                      the count
//   "savedStickerListNumber" + i            picture index of sticker i (1 to the count)
//   "savedSticker" + i + "x" / "y" / "z"    its position
// Beside the book it keeps a sticker list that `saveSticker` extends and writes to "sticker.dat"
// in the app data folder; `load` places every sticker of that file. Sticker templates are
// looked up only among the registered templates, never as files.
//
// One per scene: the first becomes the instance, a later one removes its own object.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteList.h"
#include "shell/save/StickerData.h"

namespace engine {
class GameObject;
}

namespace shell {

class StickerController : public engine::Component {
  public:
    // A stored count beyond this is read as this many stickers.
    static constexpr int kMaxSavedStickers = 500;
    // The four offered places, left to right.
    static constexpr float kOfferY = -3.3f;
    static constexpr float kOfferX[4] = {-1.5f, 0.5f, 2.5f, 4.5f};

    static StickerController* Instance();

    void awake() override;
    void start() override;

    // Offers four stickers; false when the list has fewer than two pictures or the template is
    // missing.
    bool setupStickersChoices();
    // Places the stickers of the sticker book, stopping at a stored picture index that is not
    // in the list.
    void loadSavedSticker();
    // Adds the sticker object to the sticker book.
    void newSaveSticker(engine::GameObject& sticker);
    // Appends a sticker to the list, writes "sticker.dat" and places the file's stickers.
    void saveSticker(engine::Vec3 stickerLocation, const std::string& stickerName);
    // Writes the list to "sticker.dat", replacing the file.
    void save();
    // Places every sticker of "sticker.dat"; nothing when the file is missing or unreadable.
    void load();

    // Scene values: the sticker pictures (index 0 is never offered) and the sticker template.
    engine::SpriteList stickerObjects;
    std::string stickerPrefab;

    int numberOfStickers = 0;

    const std::vector<Sticker>& stickerList() const { return masterStickerList; }

  private:
    static engine::Ref<StickerController>& instanceSlot();
    static std::string filePath();

    // Exists, empty, from the start, so that the first save has a list to extend.
    std::vector<Sticker> masterStickerList;
};

}  // namespace shell
