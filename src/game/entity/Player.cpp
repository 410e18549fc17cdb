/*
 * Builds players from a seat, an account or a ranking row, and carries their records and coins
 * between server objects, the local preferences and save strings. Server figures are bounded on
 * the way in. Those of this device's own user are also written to the preferences, which then
 * serve as the fallback when a later server object lacks them.
 */
#include "game/entity/Player.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "game/entity/Fields.h"
#include "game/services/APIUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "game/services/PrefsUtil.h"
#include "net/Object.h"
#include "net/Room.h"
#include "rules/Bounds.h"
#include "rules/Nickname.h"
#include "rules/ServerConstants.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using rules::ServerKeys;

constexpr std::size_t kRecordFields = 3;  // Wins, draws, losses.

// Rounds in tenths of a per cent: a share of 0.4567 becomes 456.7, then 457, then 45.7.
float PerCentToOneDecimal(float share) { return std::nearbyint(share * 1000) / 10; }

// What the server says of a seat ends up in the saves; what no server would say counts as nothing.
std::string BoundNickname(std::string nickname) {
    // A nickname that is too long is dropped whole, not shortened.
    return rules::IsNicknameTooLong(nickname) ? std::string() : std::move(nickname);
}
std::string BoundId(std::string id) { return id.size() <= net::kLongestName ? std::move(id) : std::string(); }
std::string BoundPhotoId(std::string photoId) {
    return photoId.empty() || APIUtil::IsValidPhotoId(photoId) ? std::move(photoId) : std::string();
}

}  // namespace

Player::Player() { InitUtils(); }

Player::Player(std::string id, std::string name)
    : id(std::move(id)), name(std::move(name)), colour(MyColour::NONE), isHuman(true), rank(-1), index(-1) {
    InitUtils();
}

// The seat index is the numeric value of the colour, so the two agree from the start.
Player::Player(MyColour colour, bool isHuman)
    : colour(colour), isHuman(isHuman), rank(-1), index(static_cast<int>(colour)) {
    InitUtils();
}

Player::Player(int index, std::string id, std::string nickname, std::string photoId, int version)
    : id(BoundId(std::move(id))),
      isHuman(true),
      index(index),
      nickname(BoundNickname(std::move(nickname))),
      photoId(BoundPhotoId(std::move(photoId))),
      version(version) {
    InitUtils();
}

Player::Player(int rank, std::string id, std::string nickname, int winCount, int drawCount, int loseCount,
               std::int64_t coins, float rate)
    : id(std::move(id)),
      rank(rank),
      winCount(winCount),
      drawCount(drawCount),
      loseCount(loseCount),
      rate(PerCentToOneDecimal(rate)),
      nickname(std::move(nickname)),
      coins(coins) {}

void Player::InitUtils() { gameUtil = &GameUtil::GetInstance(); }

void Player::SetGameRecords(const net::Object& sfsObj, bool byId) {
    // With byId the player's id is part of the key, so one object can hold the records of several
    // players. Without it, the record is taken to be that of this device's user.
    const std::string key = byId ? ServerKeys::kGameRecords + id : ServerKeys::kGameRecords;
    const bool isMe = !byId || id == gameUtil->myId;
    if (!sfsObj.ContainsKey(key)) {
        // With nothing from the server, the user's own record comes from the preferences, and
        // anyone else's is reset to zero.
        winCount = isMe ? PrefsUtil::GetInt(PrefsUtil::WinCount, 0) : 0;
        drawCount = isMe ? PrefsUtil::GetInt(PrefsUtil::DrawCount, 0) : 0;
        loseCount = isMe ? PrefsUtil::GetInt(PrefsUtil::LoseCount, 0) : 0;
        return;
    }

    const std::vector<int>& record = sfsObj.GetIntArray(key);
    // A record of the wrong length changes nothing, unlike a missing one, which replaces the
    // counts.
    if (record.size() != kRecordFields) return;
    winCount = rules::BoundCount(record[0]);
    drawCount = rules::BoundCount(record[1]);
    loseCount = rules::BoundCount(record[2]);
    // The preferences hold a single record, so another player's figures must not reach them.
    if (!isMe) return;
    PrefsUtil::SaveValue(PrefsUtil::WinCount, winCount);
    PrefsUtil::SaveValue(PrefsUtil::DrawCount, drawCount);
    PrefsUtil::SaveValue(PrefsUtil::LoseCount, loseCount);
}

void Player::SetCoins(const net::Object& sfsObj, bool byId) {
    const std::string key = byId ? ServerKeys::kCoins + id : ServerKeys::kCoins;
    const bool isMe = !byId || id == gameUtil->myId;
    // The bound applies to the stored fallback as well as to the server's value.
    coins = rules::BoundCoins(sfsObj.GetLong(key, isMe ? PrefsUtil::GetLong(PrefsUtil::Coins, 0) : 0));
    // Written only when the server sent an amount, so a fallback is never saved as if it were
    // news.
    if (isMe && sfsObj.ContainsKey(key)) PrefsUtil::SaveValue(PrefsUtil::Coins, coins);
}

std::string Player::GetRecordString() const {
    if (ui::Localization::Get().Language() == GameUtil::LANGUAGE_EN_US) {
        // Losses come before draws here, while the save string and the server's array put draws
        // second.
        return fmt::format("W:{} L:{} D:{}", winCount, loseCount, drawCount);
    }
    return fmt::format("{}{} {}{} {}{}", winCount, ui::Localize("win"), loseCount, ui::Localize("lose"),
                       drawCount, ui::Localize("draw"));
}

std::string Player::GetWinRateString() const { return FormatWinRate(winCount, drawCount, loseCount); }

std::string Player::GetRecrodSaveString() const {
    // Three wins, one draw and two losses give "3#1#2". RestoreRecrodsFromSaveString reads the
    // fields by position, so both must keep the same order.
    return fmt::format("{}#{}#{}", winCount, drawCount, loseCount);
}

void Player::RestoreRecrodsFromSaveString(std::string_view recordStr) {
    const std::vector<std::string> fields = SplitFields(recordStr);
    // A string without exactly three fields leaves the record untouched, whereas a single
    // unreadable field counts as 0: "3#x#2" restores three wins, no draws and two losses.
    if (fields.size() != kRecordFields) return;
    winCount = ParseWholeNumber(fields[0]).value_or(0);
    drawCount = ParseWholeNumber(fields[1]).value_or(0);
    loseCount = ParseWholeNumber(fields[2]).value_or(0);
}

}  // namespace hangars
