#include "shell/stickers/StickerController.h"

#include <cstdio>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "shell/drag/DragScript.h"
#include "shell/save/StickerFile.h"
#include "shell/stickers/StickerTemplates.h"

namespace shell {
namespace {

const std::string kCountKey = "numberOfStickers";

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
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) return false;
    if (auto* renderer = sticker.getComponent<engine::SpriteRenderer>()) {
        renderer->setSprite(pictures.at(static_cast<std::size_t>(index)));
    }
    return true;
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
    if (stored < 0 || stored > kMaxSavedStickers) {
        numberOfStickers = stored < 0 ? 0 : kMaxSavedStickers;
        engine::Log::write("sticker count " + std::to_string(stored) + " read as " +
                           std::to_string(numberOfStickers));
    }
    engine::Log::write(std::to_string(numberOfStickers));
    if (!setupStickersChoices()) return;
    loadSavedSticker();
}

bool StickerController::setupStickersChoices() {
    engine::Random::reseedFromTicks();
    const int pictures = static_cast<int>(stickerObjects.size());
    if (pictures < 2) {
        engine::Log::write("StickerController: fewer than two sticker pictures");
        return false;
    }
    for (int k = 0; k < 4; ++k) {
        const int index = engine::Random::range(1, pictures);
        engine::GameObject* sticker =
            engine::world().instantiate(stickerPrefab, {kOfferX[k], kOfferY, 0.0f});
        if (!sticker) return false;
        sticker->setName("sticker" + std::to_string(k + 1));
        showPicture(*sticker, stickerObjects, index);
        if (auto* drag = sticker->getComponent<DragScript>()) drag->spriteNumber = index;
    }
    return true;
}

void StickerController::loadSavedSticker() {
    for (int i = 1; i <= numberOfStickers; ++i) {
        const int index = engine::Preferences::getInt(indexKey(i), 0);
        const engine::Vec3 position{engine::Preferences::getFloat(positionKey(i, 'x'), 0.0f),
                                    engine::Preferences::getFloat(positionKey(i, 'y'), 0.0f),
                                    engine::Preferences::getFloat(positionKey(i, 'z'), 0.0f)};
        engine::GameObject* sticker = engine::world().instantiate(stickerPrefab, position);
        if (!sticker) return;
        if (!showPicture(*sticker, stickerObjects, index)) {
            engine::Log::write("saved sticker " + std::to_string(i) + " has picture index " +
                               std::to_string(index) + ", not in the list; placing stops");
            return;
        }
    }
}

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
    ++numberOfStickers;
    const int n = numberOfStickers;
    engine::Preferences::setInt(kCountKey, n);
    engine::Preferences::setInt(indexKey(n), drag->spriteNumber);
    engine::Preferences::setFloat(positionKey(n, 'x'), position.x);
    engine::Preferences::setFloat(positionKey(n, 'y'), position.y);
    engine::Preferences::setFloat(positionKey(n, 'z'), position.z);
}

void StickerController::saveSticker(engine::Vec3 stickerLocation, const std::string& stickerName) {
    Sticker sticker;
    sticker.name = stickerName;
    sticker.locationX = stickerLocation.x;
    sticker.locationY = stickerLocation.y;
    sticker.locationZ = stickerLocation.z;
    engine::Log::write(vectorText(stickerLocation));
    if (masterStickerList.size() >= StickerFile::kMaxStickers) {
        engine::Log::write("sticker list is full");
        return;
    }
    masterStickerList.push_back(std::move(sticker));
    if (!StickerFile::save(filePath(), StickerData{masterStickerList})) return;
    if (StickerController* instance = Instance()) instance->load();
}

void StickerController::save() {
    StickerFile::save(filePath(), StickerData{masterStickerList});
}

void StickerController::load() {
    const LoadResult<StickerData> file = StickerFile::load(filePath());
    if (!file) return;  // missing, or unreadable (logged by the reader)
    for (const Sticker& sticker : file.value->stickerList) {
        // The name comes from a file: it is only ever matched against registered templates.
        const std::string templateName =
            sticker.name ? std::string(StickerTemplates::kPrefix) + *sticker.name : std::string();
        if (!sticker.name || !engine::World::hasTemplate(templateName)) {
            engine::Log::write("sticker template '" + templateName + "' does not exist");
            return;
        }
        engine::world().instantiate(templateName,
                                    {sticker.locationX, sticker.locationY, sticker.locationZ});
    }
}

}  // namespace shell
