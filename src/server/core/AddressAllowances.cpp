/*
 * Looks up or creates an address's allowance on each take, and sweeps out the full ones when the
 * map has reached a threshold.
 */
#include "server/core/AddressAllowances.h"

#include <algorithm>

namespace hangars::server {

bool AddressAllowances::Take(const std::string& address, int most, Milliseconds interval, Milliseconds now) {
    if (byAddress_.size() >= pruneAt_) {
        std::erase_if(byAddress_, [now](const auto& entry) { return entry.second.IsFull(now); });
        // If 3000 entries survive, the next sweep waits for 6000, so that its cost is spread over
        // many new addresses.
        pruneAt_ = std::max(kLeastToPrune, 2 * byAddress_.size());
    }
    return byAddress_.try_emplace(address, most, interval, now).first->second.Take(now);
}

void AddressAllowances::GiveBack(const std::string& address) {
    if (const auto found = byAddress_.find(address); found != byAddress_.end()) found->second.GiveBack();
}

}  // namespace hangars::server
