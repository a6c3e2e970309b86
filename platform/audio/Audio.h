#pragma once
// The mixer in use, one for the whole program. Headless (records, plays nothing, needs no sound
// device) until the app asks for the sound device:
//
//   if (!engine::Audio::useSdl()) { /* logged; the game goes on headless */ }
//   ...
//   engine::Audio::shutdown();   // before SDL_Quit
//
// or, so that the first frame need not wait for the sound card:
//
//   engine::Audio::prepareSdl();   // sources play into the SDL mixer from now on
//   ...                            // the first frame is drawn
//   engine::Audio::openSdlDevice();
//
// Switch backends at start-up only: what sources were playing is not carried over.
#include "platform/audio/Mixer.h"

namespace engine {

class Audio {
  public:
    // The recording mixer (HeadlessMixer::get()). Closes the sound device if it was open.
    static void useHeadless();
    // Opens the sound device through SDL2. False, with a log line, when it cannot open; the
    // headless mixer stays in use.
    static bool useSdl();
    // The SDL mixer without its device: what is played sounds once openSdlDevice() opens it.
    static void prepareSdl();
    // Opens the prepared mixer's device. False, with a log line, when it cannot open; the
    // headless mixer is used from then on.
    static bool openSdlDevice();
    static bool usingSdl();
    // Closes the sound device, if open, and returns to the headless mixer.
    static void shutdown();

    static Mixer& mixer();
};

}  // namespace engine
