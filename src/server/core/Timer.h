#pragma once

#include <functional>
#include <map>
#include <optional>

#include "server/Clock.h"

namespace hangars::server {

class Timer;

// Every running timer of one server, soonest first, so that nothing has to be searched for what is due.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    void FireDue();

private:
    friend class Timer;
    using Queue = std::multimap<Milliseconds, Timer*>;

    const Clock& clock_;
    Queue queue_;
};

// One call that is to be made later, unless the timer is stopped, started anew or destroyed first.
// The call may destroy its timer.
class Timer {
public:
    explicit Timer(Timers& timers) : timers_(timers) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { Stop(); }

    void Start(Milliseconds delay, std::function<void()> call);
    void Stop();
    bool IsRunning() const { return place_.has_value(); }

private:
    friend class Timers;

    Timers& timers_;
    std::optional<Timers::Queue::iterator> place_;
    std::function<void()> call_;
};

}  // namespace hangars::server
