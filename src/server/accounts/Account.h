#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hangars::server {

// Wins, draws and losses.
struct Record {
    int wins = 0;
    int draws = 0;
    int losses = 0;

    bool operator==(const Record&) const = default;
};

// A copy of what the store held about a player when it was asked. The web API may change the account at
// any moment, so ask again instead of keeping one.
struct Account {
    std::string id;
    std::string nickname;
    // The player's id, "_" and the photo number; "avatar_grey" before the first upload.
    std::string photoId;
    int photoNumber = 0;
    std::int64_t coins = 0;
    Record record;
    // Eggs, bombs, dung, tomatoes.
    std::array<int, 4> throwItems{};
    bool hasPurchased = false;
    // The days of the current run of the daily reward that are already claimed.
    int claimedRewardDays = 0;

    bool operator==(const Account&) const = default;
};

}  // namespace hangars::server
