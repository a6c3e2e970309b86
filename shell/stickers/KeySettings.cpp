/*
 * Holds two player values in one registered instance and passes them to and from a file; save and
 * load run when called, not on awake.
 */
#include "shell/stickers/KeySettings.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "shell/save/PlayerInfoFile.h"

namespace shell {
namespace {

std::string filePath() {
    return engine::DataFolder::path() + std::string(kPlayerInfoFileName);
}

}  // namespace

// The slot is empty until an awake fills it, so Instance gives null before then.
engine::Ref<KeySettings>& KeySettings::instanceSlot() {
    static engine::Ref<KeySettings> slot;
    return slot;
}

KeySettings* KeySettings::Instance() {
    return instanceSlot().get();
}

void KeySettings::awake() {
    KeySettings* existing = instanceSlot().get();
    if (existing && existing != this) {
        engine::world().destroy(gameObject());
        return;
    }
    instanceSlot() = engine::refTo(this);
}

void KeySettings::save() {
    PlayerInfoFile::save(filePath(), PlayerData{health, level});
}

void KeySettings::load() {
    const LoadResult<PlayerData> file = PlayerInfoFile::load(filePath());
    // A failed read leaves both fields at their present values.
    if (!file) return;
    health = file.value->health;
    level = file.value->level;
}

}  // namespace shell
