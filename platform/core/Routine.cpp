#include "platform/core/Routine.h"

#include "platform/core/World.h"

namespace engine {
namespace {

// Waits are measured on the clock of the world that is running the routine.
const Clock& clock() { return World::current().clock(); }

// Seconds waits compare with a little slack so that 180 steps of 1/60 s make 3 s.
constexpr double kTimeSlack = 1e-6;

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::done() const { return !handle_ || handle_.promise().finished; }

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitSeconds w) {
    wait = Wait::Seconds;
    wakeAt = clock().time() + static_cast<double>(w.seconds);
    suspendedFrame = clock().frame();
    return {false};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitFrame) {
    wait = Wait::Frame;
    suspendedFrame = clock().frame();
    return {false};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitUntil w) {
    if (!w.ready || w.ready()) {
        wait = Wait::None;
        return {true};
    }
    wait = Wait::Until;
    until = std::move(w.ready);
    suspendedFrame = clock().frame();
    return {false};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(Routine&& nested) {
    auto c = std::make_unique<Routine>(std::move(nested));
    const Clock& k = clock();
    // The nested routine runs at once up to its own first wait, like a started one. If it
    // finishes (or fails) right away, the outer one goes on without suspending.
    bool finishedNow = false;
    try {
        finishedNow = c->begin(k.time(), k.frame());
    } catch (...) {
        error = std::current_exception();
        finishedNow = true;
    }
    if (finishedNow && !error) {
        wait = Wait::None;
        return {true};
    }
    wait = Wait::Child;
    child = std::move(c);
    suspendedFrame = k.frame();
    return {false};
}

bool Routine::resumeOnce() {
    auto& p = handle_.promise();
    p.wait = promise_type::Wait::None;
    p.until = nullptr;
    handle_.resume();
    if (p.error) {
        auto e = p.error;
        p.error = nullptr;
        p.finished = true;
        std::rethrow_exception(e);
    }
    return p.finished;
}

bool Routine::begin(double, std::uint64_t) {
    if (!handle_) return true;
    return resumeOnce();
}

bool Routine::advance(double now, std::uint64_t frame) {
    if (done()) return true;
    auto& p = handle_.promise();
    // A failure raised while a nested routine was started is delivered on the next advance.
    if (p.error) {
        auto e = p.error;
        p.error = nullptr;
        p.finished = true;
        std::rethrow_exception(e);
    }
    switch (p.wait) {
        case promise_type::Wait::None:
            break;
        case promise_type::Wait::Seconds:
            if (frame <= p.suspendedFrame || now + kTimeSlack < p.wakeAt) return false;
            break;
        case promise_type::Wait::Frame:
            if (frame <= p.suspendedFrame) return false;
            break;
        case promise_type::Wait::Until:
            if (frame <= p.suspendedFrame || !p.until()) return false;
            break;
        case promise_type::Wait::Child:
            // A failure inside the nested routine ends the outer one too.
            if (!p.child->advance(now, frame)) return false;
            p.child.reset();
            break;
    }
    return resumeOnce();
}

}  // namespace engine
