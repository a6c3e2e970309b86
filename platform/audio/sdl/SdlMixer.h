#pragma once
// The mixer that sounds: SDL2's audio device, fed by our own mix. Every audio source is one voice;
// the voices are added in floats at 22050 Hz mono on SDL's audio thread, and the sum goes through
// a PeakLimiter, so overlapping sounds never clip. SDL converts the mix to what the sound card
// plays.
//
// A clip file is decoded once into 16-bit samples at the mix rate and shared by every voice that
// plays it. Decoded clips not sounding are kept while they fit half a MiB; past that the ones
// played longest ago are freed (and decoded again when played again).
//
// The mixer can take sources before its device is open (create(), then openDevice()): what they
// play starts sounding from its beginning once the device opens, so the first frame of the game
// need not wait for the sound card. Made by Audio::useSdl().
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/PeakLimiter.h"

namespace engine {

class SdlMixer : public Mixer {
  public:
    // Decoded clips kept for playing again besides those sounding (decoding a voice clip again
    // takes well under a millisecond; the music loop alone is about 1.3 MiB).
    static constexpr std::size_t kIdleChunkBudgetBytes = 512u * 1024u;
    static constexpr int kFrequency = 22050;

    // A mixer whose device is not open yet.
    static std::unique_ptr<SdlMixer> create();
    // Opens the sound device; false, with `error` set, when it cannot. Once is enough.
    bool openDevice(std::string& error);

    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    void play(AudioSourceId source, const std::string& sourceName, const AudioClip& clip, bool loop,
              float volume) override;
    void stop(AudioSourceId source) override;
    bool isPlaying(AudioSourceId source) const override;
    void setVolume(AudioSourceId source, float volume) override;
    void release(AudioSourceId source) override;

    // The bytes of the decoded clips held now.
    std::size_t decodedBytes() const { return clipBytes_; }

  private:
    using Samples = std::vector<std::int16_t>;
    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::size_t position = 0;
        float volume = 1.0f;
        bool loop = false;
        bool playing = false;
    };
    struct Decoded {
        std::shared_ptr<const Samples> samples;  // null for a file that could not be decoded
        std::uint64_t lastUse = 0;
    };
    // Holds the audio thread off the voices while it lives (nothing to hold before the device
    // opens).
    class VoiceLock {
      public:
        explicit VoiceLock(SDL_AudioDeviceID device) : device_(device) {
            if (device_ != 0) SDL_LockAudioDevice(device_);
        }
        ~VoiceLock() {
            if (device_ != 0) SDL_UnlockAudioDevice(device_);
        }
        VoiceLock(const VoiceLock&) = delete;
        VoiceLock& operator=(const VoiceLock&) = delete;

      private:
        SDL_AudioDeviceID device_;
    };

    SdlMixer() : limiter_(kFrequency) {}
    static void fill(void* self, Uint8* stream, int bytes);
    void mix(float* out, std::size_t frames);
    std::shared_ptr<const Samples> samplesFor(const AudioClip& clip);
    // Frees decoded clips, oldest use first, that no voice is playing, until the rest fit.
    void trimClips();

    SDL_AudioDeviceID device_ = 0;
    std::map<AudioSourceId, Voice> voices_;  // shared with the audio thread, under VoiceLock
    std::map<std::string, Decoded> clips_;   // by file
    std::size_t clipBytes_ = 0;
    std::uint64_t uses_ = 0;
    PeakLimiter limiter_;  // the audio thread's
};

}  // namespace engine
