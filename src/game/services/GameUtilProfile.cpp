/*
 * Reads and writes the player's saved coins, record and award dates, and answers who the player
 * is. The saved values come from PrefsUtil, while index, colour and photo come from `me` and have
 * a fallback when there is no player. Awards go by calendar day and not by hours passed.
 */
#include <fmt/core.h>

#include "game/entity/Player.h"
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "game/services/PrefsUtil.h"
#include "rules/Bounds.h"
#include "rules/Rewards.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

// A date that is missing or damaged counts as long ago.
bool IsBeforeToday(const char* dateTag) {
    const WallTime date = ParseDate(PrefsUtil::GetString(dateTag, "", kEncrypted)).value_or(kEarliestTime);
    // An award taken at 23:59 is due again two minutes later, on the next date. A saved date of
    // today or later is not before today.
    return DayNumber(date) < DayNumber(LocalNow());
}

}  // namespace

// A grant on top of a balance at the bound, or a save from before the bound, stays within it.
std::int64_t GameUtil::GetCoinsFromSave() const {
    return rules::BoundCoins(PrefsUtil::GetLong(PrefsUtil::Coins, 0));
}

void GameUtil::SaveCoins(std::int64_t coins) {
    PrefsUtil::SaveValue(PrefsUtil::Coins, rules::BoundCoins(coins));
}

void GameUtil::AddCoins(std::int64_t coinsToAdd) { SaveCoins(GetCoinsFromSave() + coinsToAdd); }

std::string GameUtil::GetCoinsStr(std::int64_t coins, bool withUnit) const {
    return withUnit ? fmt::format("{}: {}", ui::Localize("coin"), FormatThousands(coins))
                    : FormatThousands(coins);
}

std::string GameUtil::GetRecordsTextFromSave(ui::Label* lblWinRate) const {
    const int wins = PrefsUtil::GetInt(PrefsUtil::WinCount, 0);
    const int draws = PrefsUtil::GetInt(PrefsUtil::DrawCount, 0);
    const int losses = PrefsUtil::GetInt(PrefsUtil::LoseCount, 0);
    // FormatWinRate takes draws before losses, whereas the text below shows losses before draws.
    if (lblWinRate) lblWinRate->SetText(FormatWinRate(wins, draws, losses));

    const bool isEnglish = ui::Localization::Get().Language() == LANGUAGE_EN_US;
    // Three wins give the word, a colon and 3 in English, and 3 followed directly by the word in
    // the other languages.
    const auto count = [isEnglish](const char* key, int games) {
        return isEnglish ? fmt::format("{}:{}", ui::Localize(key), games)
                         : fmt::format("{}{}", games, ui::Localize(key));
    };
    return fmt::format("{} {} {}", count("win", wins), count("lose", losses), count("draw", draws));
}

bool GameUtil::HasDailyAward() const { return IsBeforeToday(PrefsUtil::LastTookDailyAwardDate); }

int GameUtil::GetBankruptRedeemptionStatus() {
    // Comes first, so a player with enough coins leaves the count of claims untouched.
    if (GetCoinsFromSave() >= rules::kBankruptBelowCoins) return kBankruptTooManyCoins;
    // Yesterday's two claims are reset to 0 here, and 0 is below 2, so help is due; two claims
    // today are used up. Nothing here records a claim: the date and the count must be saved where
    // the coins are granted.
    if (IsBeforeToday(PrefsUtil::LastBankruptRedeemDate)) {
        PrefsUtil::SaveValue(PrefsUtil::BankruptRedeemTimes, 0, kEncrypted);
    }
    const int claims = PrefsUtil::GetInt(PrefsUtil::BankruptRedeemTimes, 0, kEncrypted);
    return claims < kBankruptClaimsPerDay ? kBankruptHelpDue : kBankruptClaimsUsedUp;
}

std::string GameUtil::GetMySavedId() const { return PrefsUtil::GetString(PrefsUtil::UserId); }

std::string GameUtil::GetOriginalPID() const {
    return PrefsUtil::GetString(PrefsUtil::OriginalPID, "", kEncrypted);
}

int GameUtil::MyIndex() const { return me ? me->index : -1; }

// Without a player the answer is RED, the same as for a real red seat.
MyColour GameUtil::GetMyColour() const { return me ? me->colour : MyColour::RED; }

std::string GameUtil::GetMyPhotoId() const { return me ? me->photoId : DEFAULT_PHOTO; }

}  // namespace hangars
