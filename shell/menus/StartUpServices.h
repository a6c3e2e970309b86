#pragma once
// The long-lived services every screen relies on: the category holder, the background music
// (object "MusicManager", looping "audio/music/loop") and the button sound ("audio/fx/button").
// Each is made only when no instance is kept yet, so any scene can be the first one opened.
namespace engine {
class World;
}

namespace shell {

class StartUpServices {
  public:
    static void ensure(engine::World& world);
};

}  // namespace shell
