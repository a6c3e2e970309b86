/*
 * Passes a component's clip and settings on to the mixer in use, under an id the source keeps for
 * life. Whether it is playing is asked of the mixer each time and not stored here, and disabling
 * or destroying the component reaches the mixer through the hooks at the end.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

AudioSourceId nextSourceId() {
    // Ids start at 1 and are not reused, so a new source cannot pick up the channel of a destroyed
    // one.
    static AudioSourceId next = 0;
    return ++next;
}

}  // namespace

AudioSource::AudioSource() : id_(nextSourceId()) {}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its sound running.
    if (clip == clip_) return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::play() {
    if (!isActiveAndEnabled() || isPendingDestroy()) {
        Log::write("audio source on '" + gameObject().name() + "' is inactive and cannot play");
        return;
    }
    if (!clip_) {
        stop();
        return;
    }
    Audio::mixer().play(id_, gameObject().name(), *clip_, loop_, mixedVolume());
}

void AudioSource::stop() {
    Audio::mixer().stop(id_);
}

bool AudioSource::isPlaying() const {
    return Audio::mixer().isPlaying(id_);
}

void AudioSource::setVolume(float volume) {
    volume_ = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN reads as 0
    Audio::mixer().setVolume(id_, mixedVolume());
}

// volume_ is left alone: at volume 0.5, muting sends the mixer 0 and unmuting sends 0.5 again.
void AudioSource::setMute(bool mute) {
    mute_ = mute;
    Audio::mixer().setVolume(id_, mixedVolume());
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    Audio::mixer().release(id_);
}

}  // namespace engine
