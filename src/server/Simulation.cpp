/*
 * Drives a Server, its job queue and an in-memory network by hand, in small steps of a manual
 * clock. Settings, accounts and network outlive the server, so it can be stopped and started again
 * on them.
 */
#include "server/Simulation.h"

#include <algorithm>

#include "server/Server.h"

namespace hangars::server {
namespace {

constexpr Milliseconds kLongestStep = 100;

}  // namespace

Simulation::Simulation(ServerSettings serverSettings, std::uint64_t seed, Milliseconds start)
    : settings(std::move(serverSettings)),
      clock(start),
      random(seed),
      secrets(Secrets::Make(random)),
      accounts(Accounts::kInMemory, settings, clock, random),
      web_(settings, secrets, accounts, clock, random),
      network_(seed) {
    Start();
}

Simulation::~Simulation() = default;

void Simulation::Advance(Milliseconds time) {
    // Time passes in steps of at most 100, so 250 becomes 100, 100 and 50. Advance(0) still makes
    // one pass.
    do {
        const Milliseconds step = std::min(time, kLongestStep);
        time -= step;
        clock.Advance(step);
        network_.Advance(static_cast<int>(step));
        if (server_) server_->Tick();
        jobs_.RunAll();
        // Moves what the jobs have just sent without letting more time pass.
        network_.Advance(0);
    } while (time > 0);
}

void Simulation::Stop() { server_.reset(); }

void Simulation::Start() {
    // The old server must be gone before a new one takes over the network.
    Stop();
    server_ = std::make_unique<Server>(settings, network_, jobs_, accounts, clock, random);
}

const Match* Simulation::FindMatch(int roomId) const {
    return server_ ? server_->FindMatch(roomId) : nullptr;
}

}  // namespace hangars::server
