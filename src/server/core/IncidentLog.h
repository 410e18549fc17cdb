#pragma once

#include <string_view>

#include "server/core/Allowance.h"
#include "server/core/Timer.h"

namespace hangars::server {

// Writes one warning to the server log for each refusal, dropped peer and limit reached: who, and why. A
// flood of them costs a bounded number of lines, and how many were left out follows a little later. The
// Context owns it.
class IncidentLog {
public:
    IncidentLog(const Clock& clock, Timers& timers);

    // `who` is an address, or whatever identifies the peer. Neither may hold a token, key or password, nor
    // anything else that the peer chose.
    void Note(std::string_view who, std::string_view what);

private:
    const Clock& clock_;
    Allowance lines_;
    int leftOut_ = 0;
    Timer summary_;
};

}  // namespace hangars::server
