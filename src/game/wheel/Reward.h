#pragma once

#include <vector>

namespace hangars {

// Every kind is credited as coins.
enum class E_RewardType { Coin = 0, Energy = 1, FreeSpin = 2 };

// One prize of the lucky wheel.
struct Reward {
    E_RewardType RewardType = E_RewardType::Coin;
    int Quantity = 0;
    int Weight = 0;  // The server keeps the odds to itself.
};

// A wheel's prizes as a record of their own, for a wheel that is not the server's.
struct SoRewardData {
    std::vector<Reward> RewardsList;
};

}  // namespace hangars
