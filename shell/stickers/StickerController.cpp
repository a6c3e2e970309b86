/*
 * Keeps placed stickers in two stores, numbered preference keys and a list file, and shows them
 * beside a tray of new offers. start reads the count, lets readStickerList reconcile the stores,
 * then fills the tray and places the saved stickers; placing comes last because it reads the
 * repaired count and keys. Later changes arrive through stickerDropped, which show attaches to the
 * stickers it records, and reach the preferences before the file. Preference keys count from 1,
 * while list entries and Shown::entry count from 0, with -1 for the tray.
 */
#include "shell/stickers/StickerController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/PointerInput.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiButton.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "shell/drag/DragScript.h"
#include "shell/save/StickerFile.h"
#include "shell/stickers/StickerTemplates.h"

namespace shell {
namespace {

const std::string kCountKey = "numberOfStickers";

// These key texts are the storage format: changing them would orphan stickers already saved.
// Sticker 3 uses "savedStickerListNumber3" and "savedSticker3x", "savedSticker3y" and
// "savedSticker3z".
std::string indexKey(int i) {
    return "savedStickerListNumber" + std::to_string(i);
}
std::string positionKey(int i, char axis) {
    return "savedSticker" + std::to_string(i) + axis;
}

std::string vectorText(engine::Vec3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return text;
}

// Gives the instance the picture at `index`; false when the index is not in the list.
bool showPicture(engine::GameObject& sticker, const engine::SpriteList& pictures, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) return false;
    if (auto* renderer = sticker.getComponent<engine::SpriteRenderer>()) {
        renderer->setSprite(pictures.at(static_cast<std::size_t>(index)));
    }
    return true;
}

void storePosition(engine::Preferences::Batch& batch, int i, engine::Vec3 position) {
    batch.setFloat(positionKey(i, 'x'), position.x)
        .setFloat(positionKey(i, 'y'), position.y)
        .setFloat(positionKey(i, 'z'), position.z);
}

// A missing coordinate reads as 0 here. storedEntry uses its own default instead, because it has
// to tell a missing value from a real 0.
engine::Vec3 storedPosition(int i) {
    return {engine::Preferences::getFloat(positionKey(i, 'x'), 0.0f),
            engine::Preferences::getFloat(positionKey(i, 'y'), 0.0f),
            engine::Preferences::getFloat(positionKey(i, 'z'), 0.0f)};
}

engine::Vec3 locationOf(const Sticker& sticker) {
    return {sticker.locationX, sticker.locationY, sticker.locationZ};
}

void setLocation(Sticker& sticker, engine::Vec3 at) {
    sticker.locationX = at.x;
    sticker.locationY = at.y;
    sticker.locationZ = at.z;
}

// Rejects infinities and also NaN, which storedEntry uses to mark a coordinate that is not stored.
bool isFinite(engine::Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

engine::Ref<StickerController>& StickerController::instanceSlot() {
    static engine::Ref<StickerController> slot;
    return slot;
}

StickerController* StickerController::Instance() {
    return instanceSlot().get();
}

std::string StickerController::filePath() {
    return engine::DataFolder::path() + std::string(kStickerFileName);
}

void StickerController::awake() {
    StickerController* existing = instanceSlot().get();
    if (existing && existing != this) {
        engine::world().destroy(gameObject());
        return;
    }
    instanceSlot() = engine::refTo(this);
}

void StickerController::start() {
    engine::Log::write("stickers started");
    const int stored = engine::Preferences::getInt(kCountKey, 0);
    numberOfStickers = stored;
    // A count out of range is clamped in memory: -2 is read as 0 and 900 as 500. The stored number
    // is left to readStickerList to correct.
    if (stored < 0 || stored > kMaxSavedStickers) {
        numberOfStickers = stored < 0 ? 0 : kMaxSavedStickers;
        engine::Log::write("sticker count " + std::to_string(stored) + " read as " +
                           std::to_string(numberOfStickers));
    }
    engine::Log::write(std::to_string(numberOfStickers));
    readStickerList();
    // Without enough pictures, or when an offer cannot be made, the saved stickers are not placed
    // either.
    if (!setupStickersChoices()) return;
    loadSavedSticker();
}

bool StickerController::setupStickersChoices() {
    engine::Random::reseedFromTicks();
    const int pictures = static_cast<int>(stickerObjects.size());
    // Index 0 is not offered, so a draw starting at 1 needs at least two pictures.
    if (pictures < 2) {
        engine::Log::write("StickerController: fewer than two sticker pictures");
        return false;
    }
    for (int k = 0; k < 4; ++k) {
        // The draws are independent, so the same picture can be offered more than once.
        const int index = engine::Random::range(1, pictures);
        engine::GameObject* sticker =
            engine::world().instantiate(stickerPrefab, {kOfferX[k], kOfferY, 0.0f});
        if (!sticker) return false;
        sticker->setName("sticker" + std::to_string(k + 1));
        showPicture(*sticker, stickerObjects, index);
        // The drop handler later reads this number to store the picture, so it has to match the
        // sprite just set.
        if (auto* drag = sticker->getComponent<DragScript>()) drag->spriteNumber = index;
        show(*sticker, -1);
    }
    return true;
}

void StickerController::loadSavedSticker() {
    for (int i = 1; i <= numberOfStickers; ++i) {
        const int index = engine::Preferences::getInt(indexKey(i), 0);
        engine::GameObject* sticker = engine::world().instantiate(stickerPrefab, storedPosition(i));
        if (!sticker) return;
        // Book sticker i is recorded as entry i - 1, which keeps load from placing the same list
        // entry a second time.
        show(*sticker, i - 1);
        if (!showPicture(*sticker, stickerObjects, index)) {
            engine::Log::write("saved sticker " + std::to_string(i) + " has picture index " +
                               std::to_string(index) + ", not in the list; placing stops");
            return;
        }
    }
}

// Adds the sticker to the preferences alone; stickerDropped calls saveSticker next for the list.
// The position is taken from the object, so it must already lie where it is to be kept.
void StickerController::newSaveSticker(engine::GameObject& sticker) {
    auto* drag = sticker.getComponent<DragScript>();
    if (!drag) {
        engine::Log::write("StickerController: the sticker has no DragScript");
        return;
    }
    const engine::Vec3 position = sticker.transform().position();
    engine::Log::write(vectorText(position));
    engine::Log::write(sticker.name());
    engine::Log::write(std::to_string(drag->spriteNumber));
    engine::Log::write(std::to_string(position.x));
    if (numberOfStickers >= kMaxSavedStickers) {
        engine::Log::write("sticker book is full");
        return;
    }
    // The raised count is also the new sticker's key number: with 4 stored, the fifth goes under
    // the keys ending in 5.
    ++numberOfStickers;
    const int n = numberOfStickers;
    // The count and the entry in one write: the book never counts a sticker it does not hold.
    engine::Preferences::Batch batch;
    batch.setInt(kCountKey, n);
    storeInBook(batch, n, {drag->spriteNumber, position});
    batch.commit();
}

// Adds to the caller's batch without committing, so an entry can share one write with the count or
// with other entries.
void StickerController::storeInBook(engine::Preferences::Batch& batch, int i, BookEntry entry) {
    batch.setInt(indexKey(i), entry.picture);
    storePosition(batch, i, entry.at);
}

void StickerController::saveSticker(engine::Vec3 stickerLocation, const std::string& stickerName) {
    Sticker sticker;
    sticker.name = stickerName;
    setLocation(sticker, stickerLocation);
    engine::Log::write(vectorText(stickerLocation));
    if (masterStickerList.size() >= StickerFile::kMaxStickers) {
        engine::Log::write("sticker list is full");
        return;
    }
    masterStickerList.push_back(std::move(sticker));
    // When the write fails, the new entry stays in the list in memory and goes out with the next
    // write that succeeds. load is skipped, as the file does not hold the entry.
    if (!writeStickerList()) return;
    if (StickerController* instance = Instance()) instance->load();
}

void StickerController::save() {
    writeStickerList();
}

bool StickerController::writeStickerList() {
    // The flag is set when the file is read, so after a damaged file could not be moved aside,
    // saves are refused until another read changes it.
    if (!fileWritable_) {
        engine::Log::write("sticker list not saved: the damaged file is still in its place");
        return false;
    }
    return StickerFile::save(filePath(), StickerData{masterStickerList});
}

void StickerController::readStickerList() {
    const std::string path = filePath();
    LoadResult<StickerData> file = StickerFile::load(path);
    if (file) {
        masterStickerList = std::move(file.value->stickerList);
    } else if (!file.missing) {
        fileWritable_ = SaveFile::keepAside(path);
    }
    if (stickerObjects.size() < 2) return;  // no picture is offered: nothing can be told whole

    // Book sticker i is list entry i - 1. An entry counts only when it is whole in one of the
    // stores; the book's is taken first, as each change is stored in the book before the list.
    // The first entry that is whole in neither ends the stickers: a save cut short adds none.
    const int storedCount = engine::Preferences::getInt(kCountKey, 0);
    const int listed = static_cast<int>(masterStickerList.size());
    std::vector<BookEntry> entries;
    bool fromList = false;
    // Runs to the longer of the two stores. With 3 in the book and 5 in the list, entries 4 and 5
    // can come from the list alone, while 1 to 3 turn to it where the book's entry is not whole.
    for (int i = 1; i <= std::max(numberOfStickers, listed); ++i) {
        std::optional<BookEntry> entry;
        if (i <= numberOfStickers) entry = storedEntry(i);
        if (!entry && i <= listed) {
            entry = listEntry(masterStickerList[static_cast<std::size_t>(i - 1)]);
            fromList = fromList || entry.has_value();
        }
        if (!entry) {
            engine::Log::write("saved sticker " + std::to_string(i) +
                               " is not whole; the sticker book ends before it");
            // Later entries are dropped even when they are whole: of 5 stickers with the third
            // broken in both stores, 2 remain.
            break;
        }
        entries.push_back(*entry);
    }
    const int count = static_cast<int>(entries.size());

    // Both stores are brought to these entries, each in one write, and only where they differ.
    engine::Preferences::Batch batch;
    // Compared with the number as stored, not the clamped one, so a stored 900 that was read as
    // 500 is replaced too.
    if (count != storedCount) batch.setInt(kCountKey, count);
    for (int i = 1; i <= count; ++i) {
        const BookEntry& entry = entries[static_cast<std::size_t>(i - 1)];
        // An entry that is not whole comes back empty and so differs from the chosen one, which
        // gets it written again.
        if (storedEntry(i) != entry) storeInBook(batch, i, entry);
    }
    // What is left of entries that are not whole goes with them.
    for (int i = count + 1; i <= numberOfStickers; ++i) {
        // The loop bound is still the old count, so numberOfStickers may be lowered only after
        // this loop.
        batch.deleteKey(indexKey(i));
        for (char axis : {'x', 'y', 'z'}) batch.deleteKey(positionKey(i, axis));
    }
    numberOfStickers = count;
    if (!batch.empty()) {
        if (fromList) engine::Log::write("sticker book completed from the sticker list");
        batch.commit();
    }

    // Taken before the resize below, which makes the two sizes equal and would hide the
    // difference.
    bool listChanged = listed != count;
    masterStickerList.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Sticker& sticker = masterStickerList[static_cast<std::size_t>(i)];
        const BookEntry& entry = entries[static_cast<std::size_t>(i)];
        // Elements added by the resize are blank and have to be filled; an entry that already
        // agrees keeps its name and position untouched.
        if (i < listed && listEntry(sticker) == entry) continue;
        sticker = Sticker{};
        sticker.name = templateOf(entry.picture);
        setLocation(sticker, entry.at);
        listChanged = true;
    }
    if (listChanged) {
        engine::Log::write("sticker list completed from the sticker book");
        writeStickerList();
    }
}

std::optional<StickerController::BookEntry> StickerController::storedEntry(int i) const {
    // NaN stands for a coordinate that is not stored, since 0 is a valid position. The picture
    // needs no such marker: its default 0 is not an offered index, so a missing one is refused as
    // well.
    constexpr float kAbsent = std::numeric_limits<float>::quiet_NaN();
    const BookEntry entry{engine::Preferences::getInt(indexKey(i), 0),
                          {engine::Preferences::getFloat(positionKey(i, 'x'), kAbsent),
                           engine::Preferences::getFloat(positionKey(i, 'y'), kAbsent),
                           engine::Preferences::getFloat(positionKey(i, 'z'), kAbsent)}};
    if (!isOffered(entry.picture) || !isFinite(entry.at)) return std::nullopt;
    return entry;
}

std::optional<StickerController::BookEntry> StickerController::listEntry(
    const Sticker& sticker) const {
    // An unknown name gives picture 0, which isOffered refuses, so a list entry with a picture
    // this screen lacks is not whole.
    const BookEntry entry{pictureOf(sticker.name), locationOf(sticker)};
    if (!sticker.name || !isOffered(entry.picture) || !isFinite(entry.at)) return std::nullopt;
    return entry;
}

bool StickerController::isOffered(int picture) const {
    // With 6 pictures the valid indexes are 1 to 5.
    return picture >= 1 && static_cast<std::size_t>(picture) < stickerObjects.size();
}

std::optional<std::string> StickerController::templateOf(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= stickerObjects.size()) return std::nullopt;
    const auto& sprite = stickerObjects.at(static_cast<std::size_t>(index));
    if (!sprite) return std::nullopt;
    return StickerTemplates::templateName(sprite->name());
}

int StickerController::pictureOf(const std::optional<std::string>& name) const {
    if (!name) return 0;
    // The first match wins when several pictures share a name. A match at index 0 looks the same
    // as no match, and callers that test with isOffered refuse both.
    for (std::size_t i = 0; i < stickerObjects.size(); ++i) {
        if (templateOf(static_cast<int>(i)) == name) return static_cast<int>(i);
    }
    return 0;
}

void StickerController::show(engine::GameObject& sticker, int entry) {
    // The present position becomes the place to return to, so the sticker has to be in position
    // before show is called.
    shown_.push_back({engine::refTo(&sticker), entry, sticker.transform().position()});
    if (auto* drag = sticker.getComponent<DragScript>()) {
        // The callback holds a Ref instead of a bare this and tests it at release, because the
        // sticker may outlive the controller.
        drag->onRelease = [self = engine::refTo(this)](DragScript& dropped) {
            if (StickerController* controller = self.get()) controller->stickerDropped(dropped);
        };
    }
}

// The pointer leads into shown_, so it must not be used after show has added an element, which may
// move the vector's storage.
StickerController::Shown* StickerController::shown(const engine::GameObject& sticker) {
    for (Shown& s : shown_) {
        if (s.object.get() == &sticker) return &s;
    }
    return nullptr;
}

bool StickerController::isShown(int entry) {
    for (const Shown& s : shown_) {
        // An entry whose object is gone does not count as shown, so load may place it again.
        if (s.entry == entry && s.object.get()) return true;
    }
    return false;
}

bool StickerController::isOnBook(engine::Vec3 point) const {
    const engine::GameObject* book = stickerBook.get();
    const auto* picture = book ? book->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!picture || !picture->bounds().contains(point.xy())) return false;
    // The book's bounds are tested in world units, but the window's edges are in pixels, hence the
    // conversion.
    const engine::Vec3 screen = engine::Camera::mainView().worldToScreenPoint(point);
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(engine::Screen::width()) ||
        screen.y > static_cast<float>(engine::Screen::height())) {
        return false;
    }
    const engine::GameObject* top = engine::PointerInput::get().hitTest(point.xy());
    return !(top && top->getComponent<engine::UiButton>());
}

void StickerController::stickerDropped(DragScript& drag) {
    engine::GameObject& sticker = drag.gameObject();
    Shown* s = shown(sticker);
    // A sticker that show did not record is left where it was dropped, and nothing is stored.
    if (!s) return;
    const engine::Vec3 at = sticker.transform().position();
    const bool fromTray = s->entry < 0;
    // A full book turns away new stickers, while those already in it can still be moved.
    const bool full = fromTray && numberOfStickers >= kMaxSavedStickers;
    if (full || !isOnBook(at)) {
        engine::Log::write(full ? "sticker book is full" : "sticker not on the book");
        sticker.transform().setPosition(s->home);
        return;
    }
    // Updated before storing, so a later drop off the book returns the sticker here and not to its
    // earlier place.
    s->home = at;
    if (fromTray) {
        // The new entry is recorded before the list's placing runs, so it is not made twice.
        s->entry = numberOfStickers;
        // Raises numberOfStickers, so the entry had to be taken from the old count: with 4 stored,
        // entry 4 becomes book sticker 5. s is not used beyond this point, since saveSticker can
        // reach show through load and grow shown_.
        newSaveSticker(sticker);
        saveSticker(at, templateOf(drag.spriteNumber).value_or(std::string()));
        return;
    }
    // Already in the book: the same entry moves in both stores.
    engine::Preferences::Batch batch;
    // A move changes the position keys alone; the picture stays. Entry 2 is written under
    // "savedSticker3x" and its y and z partners.
    storePosition(batch, s->entry + 1, at);
    batch.commit();
    // The list can be shorter than the book, for instance after saveSticker refused an entry
    // because the list was full.
    if (static_cast<std::size_t>(s->entry) < masterStickerList.size()) {
        setLocation(masterStickerList[static_cast<std::size_t>(s->entry)], at);
        writeStickerList();
    }
}

// Works from the file as written, not from the list in memory, and may be called repeatedly:
// entries already on the screen are skipped by their index.
void StickerController::load() {
    const LoadResult<StickerData> file = StickerFile::load(filePath());
    if (!file) return;  // missing, or unreadable (logged by the reader)
    const std::vector<Sticker>& list = file.value->stickerList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Sticker& sticker = list[i];
        const int entry = static_cast<int>(i);
        if (isShown(entry)) continue;
        // The name comes from a file: it is only ever matched against registered templates.
        const std::string templateName =
            sticker.name ? std::string(StickerTemplates::kPrefix) + *sticker.name : std::string();
        // The first entry without a registered template ends the placing, so those after it are
        // not placed by this call.
        if (!sticker.name || !engine::World::hasTemplate(templateName)) {
            engine::Log::write("sticker template '" + templateName + "' does not exist");
            return;
        }
        engine::GameObject* placed = engine::world().instantiate(templateName, locationOf(sticker));
        if (!placed) return;
        if (auto* drag = placed->getComponent<DragScript>())
            drag->spriteNumber = pictureOf(sticker.name);
        // Recorded under its list index, so a later drop moves this same entry in both stores.
        show(*placed, entry);
    }
}

}  // namespace shell
