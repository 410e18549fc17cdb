#include "server/accounts/CoinDesk.h"

#include <array>
#include <utility>

#include "rules/ServerConstants.h"
#include "server/accounts/Accounts.h"
#include "server/config/ServerSettings.h"

namespace hangars::server {
namespace {

using Codes = rules::ServerConstants;
using Keys = rules::ServerKeys;

constexpr std::array<std::pair<std::string_view, FreeCoins>, 3> kFreeCoinKinds = {{
    {Keys::kBankruptHelp, FreeCoins::BankruptHelp},
    {Keys::kDailyAward, FreeCoins::DailyAward},
    {Keys::kLikeReward, FreeCoins::LikeReward},
}};

constexpr std::array kThrowItemKeys = {Keys::kEggs, Keys::kBombs, Keys::kDung, Keys::kTomatoes};

constexpr int kCoinRewardType = 0;
constexpr int kNoPrize = -1;
// The game's token is an id and a time. Tokens are stored, so their size has a limit.
constexpr std::size_t kLongestSpinToken = 100;

bool Is(std::string_view command, std::string_view prefix, std::string_view code) {
    return command.starts_with(prefix) && command.substr(prefix.size()) == code;
}

net::Object TreasureBoxReply(int value) {
    return net::Object().PutString(Keys::kTreasureBoxData, std::to_string(value));
}

net::Object GrantReply(int coins) {
    return net::Object().PutBool(Keys::kIsGranted, coins > 0).PutInt(Keys::kCoins, coins);
}

net::Object SpinReply(int prize, std::string_view remark) {
    return net::Object().PutInt(Keys::kWheelRewardIndex, prize).PutString(Keys::kWheelRemark, remark);
}

}  // namespace

CoinDesk::CoinDesk(const ServerSettings& settings, Accounts& accounts)
    : settings_(settings), accounts_(accounts) {}

net::Object CoinDesk::LoginData(const Account& account) {
    net::Object data;
    data.PutString(Keys::kNickname, account.nickname)
        .PutString(Keys::kPhotoId, account.photoId)
        .PutLong(Keys::kCoins, account.coins)
        .PutIntArray(Keys::kGameRecords, {account.record.wins, account.record.draws, account.record.losses})
        .PutBool(Keys::kIsAdFree, account.hasPurchased)
        .PutInt(Keys::kCheckedDays, account.claimedRewardDays);
    for (std::size_t item = 0; item < kThrowItemKeys.size(); ++item) {
        data.PutInt(kThrowItemKeys[item], account.throwItems[item]);
    }
    return data;
}

net::Object CoinDesk::FreeCoinAmounts(const ServerSettings& settings) {
    const FreeCoinSettings& free = settings.freeCoins;
    return net::Object()
        .PutInt(Keys::kBankruptHelp, free.bankruptHelp)
        .PutInt(Keys::kDailyAward, free.dailyAward)
        .PutInt(Keys::kLikeReward, free.likeReward);
}

std::vector<int> CoinDesk::DailyRewardAmounts(const ServerSettings& settings) {
    const auto& days = settings.freeCoins.dailyRewards;
    return {days.begin(), days.end()};
}

std::optional<CoinDesk::Reply> CoinDesk::HandleZoneRequest(std::string_view id, std::string_view command,
                                                           const net::Object& params) {
    if (command == Codes::ADD_FREE_COINS) {
        return Reply{Codes::ADD_FREE_COINS, AddFreeCoins(id, params.GetString(Keys::kFreeCoinKind))};
    }
    if (Is(command, Codes::ACT_TREASURE_BOX, Codes::TREASURE_BOX_TAKE)) {
        return Reply{Codes::TREASURE_BOX_TAKE, TreasureBoxReply(accounts_.TakeTreasureBox(id))};
    }
    if (Is(command, Codes::ACT_TREASURE_BOX, Codes::TREASURE_BOX_RESET)) {
        return Reply{Codes::TREASURE_BOX_RESET, TreasureBoxReply(accounts_.RestartTreasureBox(id) ? 1 : 0)};
    }
    if (Is(command, Codes::ACT_DAILYREWARD, Codes::DAILYREWARD_NORMAL_CLAIM)) {
        return Reply{Codes::DAILYREWARD_NORMAL_CLAIM,
                     GrantReply(accounts_.ClaimDailyReward(id, /*isDoubled=*/false))};
    }
    if (Is(command, Codes::ACT_DAILYREWARD, Codes::DAILYREWARD_DOUBLE_CLAIM)) {
        return Reply{Codes::DAILYREWARD_DOUBLE_CLAIM,
                     GrantReply(accounts_.ClaimDailyReward(id, /*isDoubled=*/true))};
    }
    return std::nullopt;
}

std::optional<CoinDesk::Reply> CoinDesk::HandleWheelRequest(std::string_view id, std::string_view command,
                                                            const net::Object& params) {
    if (Is(command, Codes::ACT_LUCKY_WHEEL, Codes::LW_GET_SETTINGS)) {
        return Reply{Codes::LW_GET_SETTINGS, ListPrizes()};
    }
    if (Is(command, Codes::ACT_LUCKY_WHEEL, Codes::LW_SPIN)) {
        return Reply{Codes::LW_SPIN, Spin(id, params.GetString(Keys::kWheelToken))};
    }
    return std::nullopt;
}

net::Object CoinDesk::AddFreeCoins(std::string_view id, const std::string& kind) {
    for (const auto& [code, offer] : kFreeCoinKinds) {
        if (code == kind)
            return GrantReply(accounts_.GrantFreeCoins(id, offer)).PutString(Keys::kFreeCoinKind, code);
    }
    return GrantReply(0).PutString(Keys::kFreeCoinKind, "");
}

net::Object CoinDesk::ListPrizes() const {
    std::vector<net::Object> prizes;
    for (const WheelPrize& prize : settings_.wheel.prizes) {
        prizes.emplace_back()
            .PutInt(Keys::kWheelRewardType, kCoinRewardType)
            .PutInt(Keys::kWheelQuantity, prize.coins);
    }
    return net::Object()
        .PutObjectArray(Keys::kWheelPrizes, std::move(prizes))
        .PutInt(Keys::kWheelSpinsPerDay, settings_.wheel.spinsPerDay);
}

net::Object CoinDesk::Spin(std::string_view id, const std::string& spinToken) {
    if (spinToken.empty() || spinToken.size() > kLongestSpinToken) return SpinReply(kNoPrize, "bad token");
    const auto prize = accounts_.SpinWheel(id, spinToken);
    return prize ? SpinReply(*prize, "prize won") : SpinReply(kNoPrize, "no spins left today");
}

}  // namespace hangars::server
