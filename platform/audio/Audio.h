#pragma once
// The mixer in use, one for the whole program. Headless (records, plays nothing, needs no sound
// device) until the app asks for the sound device:
//
//   if (!engine::Audio::useSdl()) { /* logged; the game goes on headless */ }
//   ...
//   engine::Audio::shutdown();   // before SDL_Quit
//
// Switch backends at start-up only: what sources were playing is not carried over.
#include "platform/audio/Mixer.h"

namespace engine {

class Audio {
  public:
    // The recording mixer (HeadlessMixer::get()). Closes the sound device if it was open.
    static void useHeadless();
    // Opens the sound device through SDL2_mixer. False, with a log line, when it cannot open;
    // the headless mixer stays in use.
    static bool useSdl();
    static bool usingSdl();
    // Closes the sound device, if open, and returns to the headless mixer.
    static void shutdown();

    static Mixer& mixer();
};

}  // namespace engine
