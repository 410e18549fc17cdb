#pragma once

#include <cstdint>
#include <vector>

namespace hangars::rules {

struct SettlementSeat {
    std::int64_t coins = 0;
    bool isWinner = false;
};

struct CoinChange {
    std::int64_t amount = 0;
    // The seat could not pay the stake that was asked of it.
    bool isBankrupt = false;
};

// What a match does to its players' coins. The server stores it and the end-of-game dialog shows it.
struct Settlement {
    std::vector<CoinChange> changes;  // In seat order.
    // The house's share of the pot, for display only.
    std::int64_t charge = 0;
};

// Every loser pays base times ratio, and the winner takes nine tenths. A loser who has less pays what he has,
// which also lowers the stake of the losers after him. Of several winners the last takes the pot.
Settlement SettleWin(const std::vector<SettlementSeat>& seats, int coinsBase, int betRatio);

// Everybody pays the base, as far as their coins go.
Settlement SettleDraw(const std::vector<SettlementSeat>& seats, int coinsBase);

}  // namespace hangars::rules
