#pragma once
// What a sound backend does for the audio sources. Every source is one channel of its own: a
// new play on a source replaces what that source was playing, and different sources sound over
// each other. Sources are known by a stable id; the name is the source's object name, for the
// record and the log.
//
// Backends: HeadlessMixer (plays nothing, records what was played on the game clock; the
// default) and SdlMixer (SDL2's sound device). Audio chooses the one in use.
#include <cstdint>
#include <string>

namespace engine {

class AudioClip;

using AudioSourceId = std::uint64_t;

class Mixer {
  public:
    virtual ~Mixer() = default;

    // Starts `clip` from its beginning on the source, replacing what the source was playing.
    // `volume` is 0..1 (0 while muted). Looping lasts until stop.
    virtual void play(AudioSourceId source, const std::string& sourceName, const AudioClip& clip,
                      bool loop, float volume) = 0;
    virtual void stop(AudioSourceId source) = 0;
    virtual bool isPlaying(AudioSourceId source) const = 0;
    // Takes effect at once, also on a sound already playing.
    virtual void setVolume(AudioSourceId source, float volume) = 0;
    // The source is gone: stop it and forget it.
    virtual void release(AudioSourceId source) = 0;
};

}  // namespace engine
