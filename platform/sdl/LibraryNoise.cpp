/*
 * Installs one callback in ALSA and one in SDL, each of which builds a line and hands it to
 * Log::write.
 */
#include "platform/sdl/LibraryNoise.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

void alsaError(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    // vsnprintf cuts a longer message to 511 characters and the terminator.
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    // Appending a null pointer to a string is undefined, so a missing file or function name
    // becomes empty text.
    std::string message = std::string("ALSA lib ") + (file ? file : "") + ":" +
                          std::to_string(line) + ":(" + (function ? function : "") + ") " + text;
    if (err != 0) message += std::string(": ") + snd_strerror(err);
    Log::write(message);
}

void sdlLog(void*, int category, SDL_LogPriority priority, const char* message) {
    Log::write("SDL (" + std::to_string(category) + "/" + std::to_string(priority) +
               "): " + (message ? message : ""));
}

}  // namespace

void LibraryNoise::routeToLog() {
    snd_lib_error_set_handler(alsaError);
    SDL_LogSetOutputFunction(sdlLog, nullptr);
}

}  // namespace engine
