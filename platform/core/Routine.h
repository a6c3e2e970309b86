#pragma once
// Timed routines: C++20 coroutines owned by the component that starts them.
//
//   engine::Routine blink() {
//       co_await engine::WaitSeconds{0.5f};   // game-clock seconds
//       co_await engine::WaitFrame{};         // the next frame
//       co_await engine::WaitUntil{[&] { return request->isDone(); }};
//       co_await otherRoutine();              // runs a nested routine to its end
//   }
//   startRoutine(blink(), "blink");
//
// A started routine runs at once up to its first wait. A wait always lasts at least until the
// next frame (a wait of 0 s too), except a WaitUntil whose condition already holds. Routines
// advance once per frame after the components' updates, all reading the same clock. A routine is
// move-only; destroying it destroys the coroutine frame and its locals. An exception escaping a
// routine ends that routine only and is written to the log.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

struct WaitSeconds {
    float seconds = 0;
};
struct WaitFrame {};
struct WaitUntil {
    std::function<bool()> ready;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // Finished, failed or empty.
    bool done() const;

    // Engine use: runs the routine up to its next wait if its current wait is over. Returns true
    // when the routine has finished. A failure is rethrown to the caller once.
    bool advance(double now, std::uint64_t frame);
    // Engine use: the first run, up to the first wait.
    bool begin(double now, std::uint64_t frame);

    struct promise_type {
        enum class Wait { None, Seconds, Frame, Until, Child };
        Wait wait = Wait::None;
        double wakeAt = 0;
        std::uint64_t suspendedFrame = 0;
        std::function<bool()> until;
        std::unique_ptr<Routine> child;
        std::exception_ptr error;
        bool finished = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Suspend {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(WaitSeconds w);
        Suspend await_transform(WaitFrame w);
        Suspend await_transform(WaitUntil w);
        Suspend await_transform(Routine&& nested);
    };

private:
    explicit Routine(Handle h) : handle_(h) {}
    bool resumeOnce();
    Handle handle_ = nullptr;
};

}  // namespace engine
