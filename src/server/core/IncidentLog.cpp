/*
 * Pays for each warning from an allowance, and counts those it cannot pay for until a timer writes
 * one summary line.
 */
#include "server/core/IncidentLog.h"

#include <spdlog/spdlog.h>

namespace hangars::server {
namespace {

constexpr int kBurst = 50;
constexpr Milliseconds kLineInterval = 200;
constexpr Milliseconds kSummaryDelay = 10 * kSecond;

}  // namespace

IncidentLog::IncidentLog(const Clock& clock, Timers& timers)
    : clock_(clock), lines_(kBurst, kLineInterval, clock.Now()), summary_(timers) {}

void IncidentLog::Note(std::string_view who, std::string_view what) {
    if (lines_.Take(clock_.Now())) return spdlog::warn("{}: {}", who, what);
    ++leftOut_;
    // The first line left out sets the delay. Restarting it for later ones would put the summary
    // off for as long as the flood lasts.
    if (summary_.IsRunning()) return;
    summary_.Start(kSummaryDelay, [this] {
        spdlog::warn("{} more such lines left out", leftOut_);
        leftOut_ = 0;
    });
}

}  // namespace hangars::server
