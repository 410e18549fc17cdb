#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace hangars {

// What a routine waits for: `co_await Seconds(0.1F)`. Every wait lasts at least until the next frame.
struct Wait {
    float seconds = 0;
    bool ignoresTimeScale = false;
};

inline Wait Seconds(float seconds) { return {seconds, false}; }
inline Wait RealSeconds(float seconds) { return {seconds, true}; }
inline Wait NextFrame() { return {0, true}; }

// Timed behaviour as a coroutine. It does nothing until it is handed to Component::StartRoutine or awaited
// by another routine, which then goes on when this one has ended. A routine takes its parameters by value
// and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> inner;  // The routine being awaited, owned by this one.

        ~promise_type() {
            if (inner) inner.destroy();
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine&& next) {
            inner = std::exchange(next.handle_, nullptr);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace hangars
