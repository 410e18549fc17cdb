#include "server/Clock.h"

#include <ctime>

namespace hangars::server {
namespace {

Milliseconds Read(clockid_t clock) {
    constexpr long kNanosecondsPerMillisecond = 1'000'000;
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * kSecond + time.tv_nsec / kNanosecondsPerMillisecond;
}

}  // namespace

// Unlike the monotonic clock, the boot clock keeps counting while a laptop sleeps.
SystemClock::SystemClock() : bootTime_(Read(CLOCK_REALTIME) - Read(CLOCK_BOOTTIME)) {}

Milliseconds SystemClock::Now() const { return bootTime_ + Read(CLOCK_BOOTTIME); }

}  // namespace hangars::server
