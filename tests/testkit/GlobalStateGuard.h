#pragma once
// Saves the process-wide state that a game-scene test may change and puts it back when it goes:
// the game registry, the category holder's category and the play-all flag, the random
// generator, the tick source, the scripted player's switch and tallies, and the prompt slots.
// A test can then register fakes, reseed, set a tick source or switch autoplay on freely.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "shell/GameRegistry.h"
#include "shell/autoplay/Autoplay.h"

namespace testkit {

class GlobalStateGuard {
  public:
    GlobalStateGuard();
    ~GlobalStateGuard();
    GlobalStateGuard(const GlobalStateGuard&) = delete;
    GlobalStateGuard& operator=(const GlobalStateGuard&) = delete;

  private:
    shell::GameRegistry::State registry_;
    std::optional<int> category_;
    bool playAll_ = false;
    std::string random_;
    std::function<std::int64_t()> ticks_;
    shell::Autoplay::State autoplay_;
};

}  // namespace testkit
