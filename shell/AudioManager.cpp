/*
 * Plays the button sound through one audio source that start() records in a file-wide reference;
 * the static playPopButton reads it without going through Instance(). A call before start() has
 * run finds no source and returns false.
 */
#include "shell/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SingleInstance.h"

namespace shell {
namespace {

// Built on first use and shared by start(), which fills it, and playPopButton, which has no object
// of its own.
engine::Ref<engine::AudioSource>& audioPlayer() {
    static engine::Ref<engine::AudioSource> source;
    return source;
}

}  // namespace

engine::Ref<AudioManager>& AudioManager::instanceSlot() {
    static engine::Ref<AudioManager> slot;
    return slot;
}

AudioManager* AudioManager::Instance() {
    return instanceSlot().get();
}

void AudioManager::awake() {
    engine::claimSingleInstance(*this, instanceSlot());
}

void AudioManager::start() {
    engine::Log::write("AudioManager Started");
    audioPlayer() = engine::refTo(gameObject().getComponent<engine::AudioSource>());
}

bool AudioManager::playPopButton() {
    engine::AudioSource* source = audioPlayer().get();
    if (!source) {
        engine::Log::write("AudioManager: no button sound source");
        return false;
    }
    source->play();
    return true;
}

}  // namespace shell
