#include "platform/audio/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PeakLimiter.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Every clip of the game is 22050 Hz mono: at the clips' own rate a clip is loaded without
// resampling (the music loop took most of a tenth of a second to convert to 44.1 kHz stereo).
// Mixed in mono floats a decoded clip takes as much memory as in 16-bit stereo, and SDL turns
// the mix into what the sound card plays.
constexpr int kFrequency = 22050;
constexpr int kOutputChannels = 1;
constexpr int kBufferFrames = 512;
constexpr int kInitialChannels = 16;
constexpr int kChannelGrowth = 8;

// Runs on SDL's audio thread after the channels are mixed, before the block goes to the device.
void limitMix(void* limiter, Uint8* stream, int bytes) {
    if (!limiter || bytes <= 0) return;
    const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kOutputChannels);
    static_cast<PeakLimiter*>(limiter)->process(reinterpret_cast<float*>(stream), frames,
                                                kOutputChannels);
}

int toMixVolume(float volume) {
    if (!(volume > 0.0f)) return 0;  // also NaN
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Mixed in floats, which SDL adds without clamping, so the limiter sees the true sum of
    // what overlaps and brings it under full scale before SDL converts it for the device.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_F32SYS, kOutputChannels, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        error = Mix_GetError();
        // The audio subsystem stays up until the program ends: stopping it now waits for the
        // sound driver's device watcher (ALSA's sleeps a tenth of a second) before the first
        // frame is drawn.
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_F32SYS ||
        channels != kOutputChannels) {
        error = "the sound device did not take the float mix format";
        Mix_CloseAudio();
        return nullptr;
    }
    std::unique_ptr<SdlMixer> m(new SdlMixer());
    m->limiter_ = std::make_unique<PeakLimiter>(frequency);
    Mix_SetPostMix(limitMix, m->limiter_.get());
    const int got = Mix_AllocateChannels(kInitialChannels);
    m->channelUsed_.assign(static_cast<std::size_t>(std::max(got, 0)), false);
    return m;
}

SdlMixer::~SdlMixer() {
    // At program exit SDL may already have been shut down; then there is nothing left to close.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [file, decoded] : chunks_) {
        if (decoded.chunk) Mix_FreeChunk(decoded.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixer::channelFor(AudioSourceId source) {
    if (auto it = channels_.find(source); it != channels_.end()) return it->second;
    auto free = std::find(channelUsed_.begin(), channelUsed_.end(), false);
    if (free == channelUsed_.end()) {
        const int wanted = static_cast<int>(channelUsed_.size()) + kChannelGrowth;
        const int got = Mix_AllocateChannels(wanted);
        if (got <= static_cast<int>(channelUsed_.size())) return -1;
        channelUsed_.resize(static_cast<std::size_t>(got), false);
        free = std::find(channelUsed_.begin(), channelUsed_.end(), false);
    }
    *free = true;
    const int channel = static_cast<int>(free - channelUsed_.begin());
    channels_[source] = channel;
    return channel;
}

Mix_Chunk* SdlMixer::chunkFor(const AudioClip& clip) {
    ++uses_;
    if (auto it = chunks_.find(clip.file()); it != chunks_.end()) {
        it->second.lastUse = uses_;
        return it->second.chunk;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file().c_str());
    if (!chunk) {
        Log::write("audio clip could not be decoded: " + clip.path() + " (" + Mix_GetError() + ")");
    }
    if (chunk) chunkBytes_ += chunk->alen;
    chunks_.emplace(clip.file(), Decoded{chunk, uses_});
    trimChunks();
    return chunk;
}

void SdlMixer::trimChunks() {
    // What is sounding now, and the clip just asked for, stay; of the rest, the ones played
    // longest ago go until the rest fit.
    std::vector<std::map<std::string, Decoded>::iterator> idle;
    std::size_t idleBytes = 0;
    for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
        Mix_Chunk* chunk = it->second.chunk;
        if (!chunk || it->second.lastUse == uses_) continue;
        bool sounding = false;
        for (const auto& [source, channel] : channels_) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) sounding = true;
        }
        if (sounding) continue;
        idle.push_back(it);
        idleBytes += chunk->alen;
    }
    if (idleBytes <= kIdleChunkBudgetBytes) return;
    std::sort(idle.begin(), idle.end(),
              [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    for (auto it : idle) {
        if (idleBytes <= kIdleChunkBudgetBytes) break;
        idleBytes -= it->second.chunk->alen;
        chunkBytes_ -= it->second.chunk->alen;
        Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
}

void SdlMixer::play(AudioSourceId source, const std::string& sourceName, const AudioClip& clip,
                    bool loop, float volume) {
    const int channel = channelFor(source);
    if (channel < 0) {
        Log::write("no mixer channel for the audio source on '" + sourceName + "'");
        return;
    }
    Mix_HaltChannel(channel);
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    Mix_Volume(channel, toMixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::write("audio clip could not be played: " + clip.path() + " (" + Mix_GetError() + ")");
    }
}

void SdlMixer::stop(AudioSourceId source) {
    if (auto it = channels_.find(source); it != channels_.end()) Mix_HaltChannel(it->second);
}

bool SdlMixer::isPlaying(AudioSourceId source) const {
    auto it = channels_.find(source);
    return it != channels_.end() && Mix_Playing(it->second) != 0;
}

void SdlMixer::setVolume(AudioSourceId source, float volume) {
    if (auto it = channels_.find(source); it != channels_.end()) {
        Mix_Volume(it->second, toMixVolume(volume));
    }
}

void SdlMixer::release(AudioSourceId source) {
    auto it = channels_.find(source);
    if (it == channels_.end()) return;
    Mix_HaltChannel(it->second);
    channelUsed_[static_cast<std::size_t>(it->second)] = false;
    channels_.erase(it);
}

}  // namespace engine
