#pragma once

#include "server/core/IncidentLog.h"
#include "server/core/Jobs.h"
#include "server/core/Timer.h"

namespace hangars::server {

class Accounts;
class Random;
struct ServerSettings;

// What every part of the game logic borrows. The Server owns it.
struct Context {
    const ServerSettings& settings;
    Accounts& accounts;  // Only ever called inside a job.
    const Clock& clock;
    Random& random;
    Jobs& jobs;
    Timers timers{clock};
    IncidentLog incidents{clock, timers};
};

}  // namespace hangars::server
