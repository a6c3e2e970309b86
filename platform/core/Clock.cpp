/*
 * Takes ticks from a replaceable function held in one static, or from the system clock while that
 * function is empty.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <utility>

namespace engine {
namespace {
std::function<std::int64_t()>& source() {
    static std::function<std::int64_t()> s;
    return s;
}
}  // namespace

std::int64_t TickClock::ticks() {
    if (source()) return source()();
    using namespace std::chrono;
    // Whole units only: 1234 ns gives 12.
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
}

void TickClock::setSource(std::function<std::int64_t()> s) {
    source() = std::move(s);
}

std::function<std::int64_t()> TickClock::currentSource() {
    return source();
}

}  // namespace engine
