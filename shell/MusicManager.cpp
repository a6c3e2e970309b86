/*
 * Keeps the audio source, musicStatus and the stored preference in step. start reads the
 * preference into the status and the source; setMusicOn carries the switch to all three, and
 * quitting writes the status back.
 */
#include "shell/MusicManager.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SingleInstance.h"
#include "platform/storage/Preferences.h"
#include "shell/PreferenceKeys.h"

namespace shell {

engine::Ref<MusicManager>& MusicManager::instanceSlot() {
    static engine::Ref<MusicManager> slot;
    return slot;
}

MusicManager* MusicManager::Instance() {
    return instanceSlot().get();
}

void MusicManager::awake() {
    engine::claimSingleInstance(*this, instanceSlot());
}

void MusicManager::start() {
    const int stored = engine::Preferences::getInt(prefs::kMusic, 0);
    engine::Log::write("music " + std::to_string(stored));
    auto* source = gameObject().getComponent<engine::AudioSource>();
    // A missing source is only logged: musicStatus still follows an on or off preference, so
    // quitting stores the same choice again.
    if (!source)
        engine::Log::write("MusicManager: '" + gameObject().name() + "' has no audio source");
    switch (stored) {
        // 0 is the default given to getInt, so a first run stores the on value and goes on as if
        // it had been read.
        case 0:
            engine::Preferences::setInt(prefs::kMusic, prefs::kMusicOn);
            [[fallthrough]];
        case prefs::kMusicOn:
            if (source) source->play();
            musicStatus = true;
            break;
        case prefs::kMusicOff:
            if (source) source->stop();
            musicStatus = false;
            break;
        default:
            // An unknown stored value changes nothing.
            break;
    }
}

void MusicManager::onApplicationQuit() {
    storePreference();
}

void MusicManager::setMusicOn(bool on) {
    musicStatus = on;
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) {
        if (on) {
            source->play();
        } else {
            source->stop();
        }
    }
    storePreference();
}

void MusicManager::storePreference() const {
    // Writes only the on or off value, so 0 keeps meaning that nothing was stored.
    engine::Preferences::setInt(prefs::kMusic, musicStatus ? prefs::kMusicOn : prefs::kMusicOff);
}

}  // namespace shell
