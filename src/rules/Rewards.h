#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What the game shows and the server pays, stated once for both.
namespace hangars::rules {

// The server's day, which the daily reward and the wheel count in, runs on UTC + 8 h.
inline constexpr int kServerUtcOffsetHours = 8;

// The coins of days 1 to 7 of the daily-reward calendar.
inline constexpr std::array<int, 7> kDailyRewards = {200, 300, 400, 500, 700, 1000, 2000};

// The treasure box can be opened between these two times after it was last taken or restarted.
inline constexpr int kTreasureBoxPeriodSeconds = 4 * 3600;
inline constexpr int kTreasureBoxExpirySeconds = 28 * 3600;

// Bankrupt help is for balances below this.
inline constexpr std::int64_t kBankruptBelowCoins = 200;

inline constexpr int kWheelSpinsPerDay = 3;

// A product of the coin shop.
struct CoinPack {
    std::string_view id;
    std::string_view type;
    int coins;
    int usCents;
};

inline constexpr std::array<CoinPack, 6> kCoinPacks = {{
    {"varnholt.coin1", "c1", 7'000, 99},
    {"varnholt.coin2", "c2", 40'000, 499},
    {"varnholt.coin3", "c3", 100'000, 999},
    {"varnholt.coin4", "c4", 380'000, 2'999},
    {"varnholt.coin5", "c5", 650'000, 4'999},
    {"varnholt.coin6", "c6", 1'500'000, 9'999},
}};

}  // namespace hangars::rules
