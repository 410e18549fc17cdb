#pragma once

#include <string>
#include <unordered_map>

#include "server/core/Allowance.h"

namespace hangars::server {

// An Allowance for each address. An address whose allowance has grown full again is forgotten, so that many
// addresses cost no more memory than their activity.
class AddressAllowances {
public:
    // An address that is new, or has been forgotten, starts with a full Allowance(most, interval). `most` may
    // be 0, for none at all.
    bool Take(const std::string& address, int most, Milliseconds interval, Milliseconds now);
    void GiveBack(const std::string& address);

private:
    static constexpr std::size_t kLeastToPrune = 1024;

    std::unordered_map<std::string, Allowance> byAddress_;
    std::size_t pruneAt_ = kLeastToPrune;
};

}  // namespace hangars::server
