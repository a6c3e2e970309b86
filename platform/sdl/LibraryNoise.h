#pragma once
// What the libraries below SDL print on their own (ALSA's configuration errors when there is no
// sound card, SDL's own log) goes to the developer log instead of stderr, so it shows with
// `--log` and stays out of a child's or a parent's terminal otherwise. Call once at start-up,
// before SDL opens any device.
namespace engine {

class LibraryNoise {
  public:
    static void routeToLog();
};

}  // namespace engine
