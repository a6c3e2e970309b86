#pragma once
// How much memory the game holds, for the soak's check that long play stays flat.
#include <cstdint>

namespace engine {

class ProcessMemory {
  public:
    // The resident set of this process in KiB; 0 where the system does not tell.
    static std::int64_t residentKiB();
};

}  // namespace engine
