#include "platform/audio/sdl/SdlMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Every clip of the game is 22050 Hz mono: at the clips' own rate a clip is decoded without
// resampling. Mixed in mono floats, which are added without clamping, so the limiter sees the
// true sum of what overlaps and brings it under full scale before SDL converts it for the device.
constexpr int kOutputChannels = 1;
constexpr Uint16 kBufferFrames = 512;

float clampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // also NaN
    return std::min(volume, 1.0f);
}

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::create() {
    return std::unique_ptr<SdlMixer>(new SdlMixer());
}

bool SdlMixer::openDevice(std::string& error) {
    if (device_ != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = kOutputChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlMixer::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our format to the device's.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        error = SDL_GetError();
        // The audio subsystem stays up until the program ends: stopping it now waits for the
        // sound driver's device watcher (ALSA's sleeps a tenth of a second).
        return false;
    }
    device_ = device;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlMixer::~SdlMixer() {
    if (device_ == 0) return;
    // At program exit SDL may already have been shut down; then there is nothing left to close.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::fill(void* self, Uint8* stream, int bytes) {
    if (bytes <= 0) return;
    const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kOutputChannels);
    static_cast<SdlMixer*>(self)->mix(reinterpret_cast<float*>(stream), frames);
}

// Runs on SDL's audio thread, with the voices locked.
void SdlMixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    constexpr float kScale = 1.0f / 32768.0f;
    for (auto& [source, voice] : voices_) {
        if (!voice.playing || !voice.samples) continue;
        const Samples& samples = *voice.samples;
        const float gain = voice.volume * kScale;
        std::size_t done = 0;
        while (done < frames) {
            if (voice.position >= samples.size()) {
                if (!voice.loop || samples.empty()) {
                    voice.playing = false;
                    break;
                }
                voice.position = 0;
            }
            const std::size_t n = std::min(frames - done, samples.size() - voice.position);
            const std::int16_t* from = samples.data() + voice.position;
            for (std::size_t i = 0; i < n; ++i) out[done + i] += static_cast<float>(from[i]) * gain;
            done += n;
            voice.position += n;
        }
        if (voice.position >= samples.size() && !voice.loop) voice.playing = false;
    }
    limiter_.process(out, frames, kOutputChannels);
}

std::shared_ptr<const SdlMixer::Samples> SdlMixer::samplesFor(const AudioClip& clip) {
    ++uses_;
    if (auto it = clips_.find(clip.file()); it != clips_.end()) {
        it->second.lastUse = uses_;
        return it->second.samples;
    }
    std::shared_ptr<const Samples> decoded;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    std::string why;
    if (SDL_LoadWAV(clip.file().c_str(), &spec, &buffer, &length) == nullptr) {
        why = SDL_GetError();
    } else {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1,
                              kFrequency) < 0) {
            why = SDL_GetError();
        } else {
            std::vector<Uint8> work(static_cast<std::size_t>(length) *
                                    static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
            std::memcpy(work.data(), buffer, length);
            cvt.buf = work.data();
            cvt.len = static_cast<int>(length);
            if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
                why = SDL_GetError();
            } else {
                const std::size_t bytes =
                    cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : std::size_t{length};
                auto samples = std::make_shared<Samples>(bytes / sizeof(std::int16_t));
                std::memcpy(samples->data(), work.data(), samples->size() * sizeof(std::int16_t));
                decoded = std::move(samples);
            }
        }
        SDL_FreeWAV(buffer);
    }
    if (!decoded) Log::write("audio clip could not be decoded: " + clip.path() + " (" + why + ")");
    if (decoded) clipBytes_ += decoded->size() * sizeof(std::int16_t);
    clips_.emplace(clip.file(), Decoded{decoded, uses_});
    trimClips();
    return decoded;
}

void SdlMixer::trimClips() {
    // Voices that have ended let go of their clip; what is sounding now, and the clip just asked
    // for, stay; of the rest, the ones played longest ago go until the rest fit.
    std::vector<const Samples*> sounding;
    {
        VoiceLock lock(device_);
        for (auto& [source, voice] : voices_) {
            if (voice.playing) {
                sounding.push_back(voice.samples.get());
            } else {
                voice.samples.reset();
            }
        }
    }
    std::vector<std::map<std::string, Decoded>::iterator> idle;
    std::size_t idleBytes = 0;
    for (auto it = clips_.begin(); it != clips_.end(); ++it) {
        const Samples* samples = it->second.samples.get();
        if (!samples || it->second.lastUse == uses_) continue;
        if (std::find(sounding.begin(), sounding.end(), samples) != sounding.end()) continue;
        idle.push_back(it);
        idleBytes += samples->size() * sizeof(std::int16_t);
    }
    if (idleBytes <= kIdleChunkBudgetBytes) return;
    std::sort(idle.begin(), idle.end(),
              [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    for (auto it : idle) {
        if (idleBytes <= kIdleChunkBudgetBytes) break;
        const std::size_t bytes = it->second.samples->size() * sizeof(std::int16_t);
        idleBytes -= bytes;
        clipBytes_ -= bytes;
        clips_.erase(it);
    }
}

void SdlMixer::play(AudioSourceId source, const std::string&, const AudioClip& clip, bool loop,
                    float volume) {
    // Decoded before the voice is touched, so that the audio thread is held off only briefly.
    std::shared_ptr<const Samples> samples = samplesFor(clip);
    VoiceLock lock(device_);
    Voice& voice = voices_[source];
    voice.samples = std::move(samples);
    voice.position = 0;
    voice.volume = clampVolume(volume);
    voice.loop = loop;
    voice.playing = voice.samples != nullptr;
}

void SdlMixer::stop(AudioSourceId source) {
    VoiceLock lock(device_);
    if (auto it = voices_.find(source); it != voices_.end()) it->second.playing = false;
}

bool SdlMixer::isPlaying(AudioSourceId source) const {
    VoiceLock lock(device_);
    auto it = voices_.find(source);
    return it != voices_.end() && it->second.playing;
}

void SdlMixer::setVolume(AudioSourceId source, float volume) {
    VoiceLock lock(device_);
    if (auto it = voices_.find(source); it != voices_.end()) it->second.volume = clampVolume(volume);
}

void SdlMixer::release(AudioSourceId source) {
    std::shared_ptr<const Samples> gone;  // freed after the lock is let go
    VoiceLock lock(device_);
    if (auto it = voices_.find(source); it != voices_.end()) {
        gone = std::move(it->second.samples);
        voices_.erase(it);
    }
}

}  // namespace engine
