/*
 * Keeps the running timers in a queue sorted by due time, where each timer remembers its own place
 * and can leave without a search.
 */
#include "server/core/Timer.h"

namespace hangars::server {

void Timers::FireDue() {
    const Milliseconds now = clock_.Now();
    while (!queue_.empty() && queue_.begin()->first <= now) {
        Timer& timer = *queue_.begin()->second;
        // The call is moved out and the timer stopped first, because the call may start the timer
        // again or destroy it.
        const std::function<void()> call = std::move(timer.call_);
        timer.Stop();
        call();
    }
}

void Timer::Start(Milliseconds delay, std::function<void()> call) {
    Stop();
    call_ = std::move(call);
    place_ = timers_.queue_.emplace(timers_.clock_.Now() + delay, this);
}

void Timer::Stop() {
    if (place_) timers_.queue_.erase(*place_);
    place_.reset();
}

}  // namespace hangars::server
