#pragma once
// The long-lived services every screen relies on: the category holder, the background music
// (object "MusicManager", looping "audio/music/loop") and the button sound ("audio/fx/button").
// Each is made only when no instance is kept yet, so any scene can be the first one opened.
#include <functional>

namespace engine {
class World;
}

namespace shell {

class StartUpServices {
  public:
    static void ensure(engine::World& world);

    // Long-lived services of the layers above the shell (the ad object), made at every ensure()
    // after the shell's own and before the scene's objects; the application sets it once at
    // start-up. `make` must itself skip what already exists.
    static void setExtraServices(std::function<void(engine::World&)> make);
};

}  // namespace shell
