/*
 * Plays the right and wrong sounds through one shared audio source. start() stores its object's
 * source in a static state, which the play methods then use, so start() must run before they can
 * succeed.
 */
#include "shell/AudioFx.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace shell {
namespace {

struct FxState {
    engine::Ref<engine::AudioSource> audioFx;
    std::shared_ptr<engine::AudioClip> correctFx;
    std::shared_ptr<engine::AudioClip> wrongFx;
};

FxState& state() {
    static FxState s;
    return s;
}

// The clip goes into its slot before the channel is checked, so it stays there even when false is
// returned.
bool playOnChannel(std::shared_ptr<engine::AudioClip>& slot, const char* path) {
    slot = engine::AudioClips::load(path);
    engine::AudioSource* source = state().audioFx.get();
    if (!source) {
        engine::Log::write("AudioFx: no effect channel");
        return false;
    }
    source->setClip(slot);
    source->play();
    return true;
}

}  // namespace

void AudioFx::start() {
    auto* source = gameObject().getComponent<engine::AudioSource>();
    if (!source) engine::Log::write("AudioFx: '" + gameObject().name() + "' has no audio source");
    // A later start() replaces the channel set by an earlier one.
    state().audioFx = engine::refTo(source);
}

bool AudioFx::playCorrectAudio() {
    return playOnChannel(state().correctFx, kCorrectPath);
}

bool AudioFx::playWrongAudio() {
    return playOnChannel(state().wrongFx, kWrongPath);
}

engine::AudioSource* AudioFx::audioFx() {
    return state().audioFx.get();
}

}  // namespace shell
