#include "platform/core/ProcessMemory.h"

#include <unistd.h>

#include <fstream>

namespace engine {

std::int64_t ProcessMemory::residentKiB() {
    // statm: total size and resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (!(statm >> size >> resident)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * (page / 1024) : 0;
}

}  // namespace engine
