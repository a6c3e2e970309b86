#pragma once
// The sticker screen. At start it offers four stickers drawn from `stickerObjects` in a row at
// y -3.3 ("sticker1" to "sticker4", the tray) and places the stickers of the sticker book, which
// lives in the preference store:
//   "numberOfStickers"                      the count
//   "savedStickerListNumber" + i            picture index of sticker i (1 to the count)
//   "savedSticker" + i + "x" / "y" / "z"    its position
// Beside the book it keeps the same stickers, in the same order, as a sticker list in
// "sticker.dat" in the app data folder (entry i - 1 is book sticker i, named by its template
// "prefabs/" + name). At start the list is read from the file and the two are brought in step,
// entry by entry: an entry counts only when it is whole (a picture the screen offers and a
// finite position) in the book or, failing that, in the list; the first that is whole in
// neither ends the stickers, and the count is cut back to them. So losing one store loses no
// sticker, and a save cut short shows nothing the child did not place. A file that cannot be
// read is kept aside (SaveFile::keepAside) before anything replaces it.
//
// A sticker let go on the book is stored where it lies: one from the tray becomes a new sticker
// of both stores, one already in the book is moved in both. Each store takes the change in one
// write (the book's count and entry together), the book first. A sticker let go anywhere else (off
// the window, on a button, back in the tray), or a tray sticker while the book is full, goes
// back to where it was picked up and nothing is stored. The tray is not refilled: a new offer
// comes with the next start of the screen.
//
// Sticker templates are looked up only among the registered templates, never as files.
//
// One per scene: the first becomes the instance, a later one removes its own object.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteList.h"
#include "platform/storage/Preferences.h"
#include "shell/save/StickerData.h"

namespace engine {
class GameObject;
}

namespace shell {

class DragScript;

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
    // Appends a sticker to the list, writes "sticker.dat" and places the file's stickers that
    // are not on the screen yet.
    void saveSticker(engine::Vec3 stickerLocation, const std::string& stickerName);
    // Writes the list to "sticker.dat", replacing the file.
    void save();
    // Places the stickers of "sticker.dat" that are not on the screen yet; nothing when the file
    // is missing or unreadable.
    void load();

    // The drop test of a sticker this screen made (its DragScript's release).
    void stickerDropped(DragScript& sticker);
    // True when a sticker whose centre is at `point` lies on the book: on the book's picture,
    // inside the window, and under no button.
    bool isOnBook(engine::Vec3 point) const;

    // Scene values: the sticker pictures (index 0 is never offered), the sticker template, and
    // the object whose picture is the book the stickers are put on.
    engine::SpriteList stickerObjects;
    std::string stickerPrefab;
    engine::Ref<engine::GameObject> stickerBook;

    int numberOfStickers = 0;

    const std::vector<Sticker>& stickerList() const { return masterStickerList; }

  private:
    // A sticker on the screen that this screen made.
    struct Shown {
        engine::Ref<engine::GameObject> object;
        int entry = -1;     // its place in the book and the list (from 0); -1 in the tray
        engine::Vec3 home;  // where it goes back to when let go off the book
    };

    static engine::Ref<StickerController>& instanceSlot();
    static std::string filePath();

    // A sticker of the book: its picture index and position.
    struct BookEntry {
        int picture = 0;
        engine::Vec3 at;
        bool operator==(const BookEntry&) const = default;
    };

    // Reads "sticker.dat" into the list and brings the book and the list in step, keeping only
    // whole entries.
    void readStickerList();
    // Book entry i as stored, or as listed; none unless it is whole: a picture the screen offers
    // (not index 0, not outside the list) and a finite x, y and z, all stored.
    std::optional<BookEntry> storedEntry(int i) const;
    std::optional<BookEntry> listEntry(const Sticker& sticker) const;
    bool isOffered(int picture) const;
    bool writeStickerList();
    // Records a sticker made by this screen and hands it the drop test.
    void show(engine::GameObject& sticker, int entry);
    Shown* shown(const engine::GameObject& sticker);
    bool isShown(int entry);
    // The template name of picture `index` ("sticker-heart"), absent outside the list.
    std::optional<std::string> templateOf(int index) const;
    // The picture index of a template name, 0 when no picture has it.
    int pictureOf(const std::optional<std::string>& name) const;
    void storeInBook(engine::Preferences::Batch& batch, int i, BookEntry entry);

    // Exists, empty, from the start, so that the first save has a list to extend; at start it
    // holds what "sticker.dat" holds.
    std::vector<Sticker> masterStickerList;
    std::vector<Shown> shown_;
    // False when a damaged "sticker.dat" could not be kept aside: it is then not replaced.
    bool fileWritable_ = true;
};

}  // namespace shell
