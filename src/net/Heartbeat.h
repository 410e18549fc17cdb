#pragma once

#include <algorithm>
#include <cstdint>

namespace hangars::net {

// Tells one end of a connection when to send an empty frame, and when to give the peer up. Times are
// milliseconds on any steady clock.
class Heartbeat {
public:
    static constexpr std::int64_t kInterval = 3000;
    // A beat that is this late counts as a gap in the connection.
    static constexpr std::int64_t kGap = 4500;
    static constexpr std::int64_t kDeadAfter = 9000;
    // For a client to reach the server at all. The game has a shorter limit of its own.
    static constexpr std::int64_t kConnectTimeout = 30000;

    Heartbeat() : Heartbeat(0) {}
    explicit Heartbeat(std::int64_t now) : lastHeard_(now), lastSent_(now) {}

    // True when this ends a gap.
    bool OnHeard(std::int64_t now) {
        const bool endsGap = now - lastHeard_ > kGap;
        lastHeard_ = now;
        return endsGap;
    }
    void OnSent(std::int64_t now) { lastSent_ = now; }

    bool IsBeatDue(std::int64_t now) const { return now - lastSent_ >= kInterval; }
    bool IsPeerDead(std::int64_t now) const { return now - lastHeard_ >= kDeadAfter; }
    // Neither of the two can come true before this.
    std::int64_t NextCheck() const { return std::min(lastSent_ + kInterval, lastHeard_ + kDeadAfter); }

private:
    std::int64_t lastHeard_;
    std::int64_t lastSent_;
};

}  // namespace hangars::net
