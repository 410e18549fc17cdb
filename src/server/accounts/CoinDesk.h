#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/Object.h"

namespace hangars::server {

class Accounts;
struct Account;
struct ServerSettings;

// Answers the protocol's requests for coins that come from outside a match: free coins, the treasure box,
// the daily reward and the lucky wheel. The server owns it and hands it the requests of logged-in players.
class CoinDesk {
public:
    // For the player who asked.
    struct Reply {
        std::string code;
        net::Object params;
    };

    CoinDesk(const ServerSettings& settings, Accounts& accounts);

    // The account's part of the login reply: nickname, photo, coins, record, throw items, reward days and
    // whether adverts are off.
    static net::Object LoginData(const Account& account);
    // Also in the login reply: what each kind of free coins pays on this server, by the kind's code.
    static net::Object FreeCoinAmounts(const ServerSettings& settings);
    // And what each day of the daily-reward calendar pays.
    static std::vector<int> DailyRewardAmounts(const ServerSettings& settings);

    // "af", "tb.tt", "tb.tr", "dr.dnc" and "dr.ddc". Nothing for any other command.
    std::optional<Reply> HandleZoneRequest(std::string_view id, std::string_view command,
                                           const net::Object& params);
    // "alw.lgs" and "alw.lsp", from a member of the wheel's room. Nothing for any other command.
    std::optional<Reply> HandleWheelRequest(std::string_view id, std::string_view command,
                                            const net::Object& params);

private:
    net::Object AddFreeCoins(std::string_view id, const std::string& kind);
    net::Object ListPrizes() const;
    net::Object Spin(std::string_view id, const std::string& spinToken);

    const ServerSettings& settings_;
    Accounts& accounts_;
};

}  // namespace hangars::server
