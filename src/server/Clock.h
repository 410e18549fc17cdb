#pragma once

#include <atomic>
#include <cstdint>

namespace hangars::server {

using Milliseconds = std::int64_t;

inline constexpr Milliseconds kSecond = 1000;
inline constexpr Milliseconds kMinute = 60 * kSecond;
inline constexpr Milliseconds kHour = 60 * kMinute;
inline constexpr Milliseconds kDay = 24 * kHour;

// The server's only source of time. Any thread may ask it.
class Clock {
public:
    virtual ~Clock() = default;

    // UTC since 1970. It never runs backwards.
    virtual Milliseconds Now() const = 0;
};

// Real time. Setting the machine's date while the server runs does not make it jump.
class SystemClock final : public Clock {
public:
    SystemClock();
    Milliseconds Now() const override;

private:
    Milliseconds bootTime_;
};

// The time of a simulation, which moves only when it is told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Milliseconds start = 0) : now_(start) {}

    Milliseconds Now() const override { return now_; }
    void Advance(Milliseconds time) { now_ += time; }

private:
    std::atomic<Milliseconds> now_;
};

}  // namespace hangars::server
