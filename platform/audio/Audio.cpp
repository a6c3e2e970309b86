/*
 * Holds the choice of mixer in a single pointer: set means the SDL mixer is in use, null means the
 * headless one. Preparing, opening, falling back and shutting down all work by filling or
 * resetting it.
 */
#include "platform/audio/Audio.h"

#include <memory>
#include <string>

#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/audio/sdl/SdlMixer.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<SdlMixer>& sdlMixer() {
    static std::unique_ptr<SdlMixer> m;
    return m;
}

}  // namespace

void Audio::useHeadless() {
    sdlMixer().reset();
}

bool Audio::useSdl() {
    prepareSdl();
    return openSdlDevice();
}

void Audio::prepareSdl() {
    // A mixer that already exists is kept, so a repeated call does not cut off its sounds.
    if (!sdlMixer()) sdlMixer() = SdlMixer::create();
}

bool Audio::openSdlDevice() {
    if (!sdlMixer()) return false;
    std::string error;
    if (!sdlMixer()->openDevice(error)) {
        sdlMixer().reset();
        Log::write("sound device could not be opened (" + error + "); playing without sound");
        return false;
    }
    return true;
}

bool Audio::usingSdl() {
    return sdlMixer() != nullptr;
}

void Audio::shutdown() {
    useHeadless();
}

// A reference to the SDL mixer dangles once the pointer is reset, so fetch it for each use instead
// of storing it.
Mixer& Audio::mixer() {
    if (sdlMixer()) return *sdlMixer();
    return HeadlessMixer::get();
}

}  // namespace engine
