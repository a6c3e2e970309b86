#include "platform/core/Clock.h"

#include <chrono>
#include <optional>
#include <utility>

namespace engine {
namespace {

struct TickState {
    std::function<std::int64_t()> source;
    std::optional<std::int64_t> last;
};

TickState& state() {
    static TickState s;
    return s;
}

std::function<std::int64_t()>& source() {
    return state().source;
}

}  // namespace

std::int64_t TickClock::ticks() {
    TickState& s = state();
    std::int64_t now = 0;
    if (s.source) {
        now = s.source();
    } else {
        using namespace std::chrono;
        now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    }
    // Two reads in one frame (the scheduler's reseed and the game's) must not give one seed.
    if (s.last && now <= *s.last) now = *s.last + 1;
    s.last = now;
    return now;
}

void TickClock::setSource(std::function<std::int64_t()> s) {
    state() = TickState{std::move(s), std::nullopt};
}

std::function<std::int64_t()> TickClock::currentSource() {
    return source();
}

}  // namespace engine
