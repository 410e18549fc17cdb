/*
 * Offers free coins, with each request leaving through Request and its outcome arriving in
 * TakeResult. The local date and claim count are saved when the player clicks, before the server
 * has answered, while coins are added only on success. RefreshButtons derives the look of the
 * buttons and hasObtainedDailyAward from the state in GameUtil.
 */
#include "game/menu/FreeCoinOffers.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "game/entity/Player.h"
#include "game/online/MainMenuSFSController.h"
#include "game/screens/Buttons.h"
#include "game/screens/Notice.h"
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "game/services/PrefsUtil.h"
#include "rules/Rewards.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr float kClosedAlpha = 0.5F;

void SaveToday(const char* tag) { PrefsUtil::SaveValue(tag, FormatDate(LocalNow()), kEncrypted); }

std::string ReceivedText(int coins) {
    std::string text = ui::Localize("fc_coins_received");
    // Replaces each '#' in the text. The search resumes at the number just inserted, which holds
    // no '#' itself, so the loop ends.
    for (std::size_t mark = text.find('#'); mark != std::string::npos; mark = text.find('#', mark)) {
        text.replace(mark, 1, FormatThousands(coins));
    }
    return text;
}

void ShowAmount(ui::Label* label, std::string_view freeCoinType) {
    // The label may be null, as an offer need not be on every screen.
    if (!label) return;
    const int coins = FreeCoinOffers::Amount(freeCoinType);
    // Switches the whole group around the label, so an amount of 0 leaves no empty plate behind.
    label->gameObject->Parent()->SetActive(coins > 0);
    label->SetText(FormatChange(coins));
}

}  // namespace

int FreeCoinOffers::Amount(std::string_view freeCoinType) {
    const auto& amounts = GameUtil::GetInstance().freeCoinAmounts;
    const auto found = amounts.find(freeCoinType);
    return found == amounts.end() ? 0 : found->second;
}

void FreeCoinOffers::RefreshButtons() {
    ShowAmount(lblBankruptAmount, kBankruptHelp);
    ShowAmount(lblDailyAwardAmount, kDailyAward);
    ShowAmount(lblLikeRewardAmount, kLikeReward);

    const GameUtil& gameUtil = GameUtil::GetInstance();
    // A balance equal to the limit already counts as too many coins and dims the button.
    imgBankruptRedeemBtn->alpha = gameUtil.GetCoinsFromSave() < rules::kBankruptBelowCoins ? 1 : kClosedAlpha;

    hasObtainedDailyAward = !gameUtil.HasDailyAward();
    lblDailyAwardAction->SetKey(hasObtainedDailyAward ? "fc_signin_ed" : "fc_signin");
    imgDailyAwardBtn->alpha = hasObtainedDailyAward ? kClosedAlpha : 1;
}

void FreeCoinOffers::BtnBankruptClicked() {
    ClickThen(screen_, [this] {
        // Checked when the delayed action runs, so it judges the balance and claims of that
        // moment.
        const int status = GameUtil::GetInstance().GetBankruptRedeemptionStatus();
        if (status == GameUtil::kBankruptHelpDue) {
            AddBankruptRedemption();
            return;
        }
        const bool hasTooMany = status == GameUtil::kBankruptTooManyCoins;
        ShowNativeMessage({.title = "fc_bankrupt_help",
                           .message = hasTooMany ? "fc_bankrupt_too_many_coins" : "fc_bankrupt_2_per_day"});
    });
}

void FreeCoinOffers::AddBankruptRedemption() {
    const int claims = PrefsUtil::GetInt(PrefsUtil::BankruptRedeemTimes, 0, kEncrypted) + 1;
    SaveToday(PrefsUtil::LastBankruptRedeemDate);
    PrefsUtil::SaveValue(PrefsUtil::BankruptRedeemTimes, claims, kEncrypted);
    // The count already includes this claim. With a limit of 2, claims 1 and 2 are sent and a
    // third is not.
    if (claims <= GameUtil::kBankruptClaimsPerDay) Request(kBankruptHelp);
    imgBankruptRedeemBtn->alpha = kClosedAlpha;
}

void FreeCoinOffers::BtnDailyAwardClicked() {
    ClickThen(screen_, [this] {
        if (hasObtainedDailyAward) return;
        SaveToday(PrefsUtil::LastTookDailyAwardDate);
        // Set before the request, so another click while the answer is pending does nothing.
        hasObtainedDailyAward = true;
        Request(kDailyAward);
    });
}

void FreeCoinOffers::Request(const std::string& freeCoinType) {
    mainMenuSFSController->AddFreeCoins(/*reconnectIfNeeded=*/true, freeCoinType, Amount(freeCoinType));
}

void FreeCoinOffers::TakeResult(std::string_view freeCoinType, int coins, bool isSuccess) {
    if (isSuccess) {
        GameUtil& gameUtil = GameUtil::GetInstance();
        gameUtil.AddCoins(coins);
        // Copies the saved balance rather than adding again, so the player object matches what
        // AddCoins stored. There may be no player object yet.
        if (gameUtil.me) gameUtil.me->coins = gameUtil.GetCoinsFromSave();
        ShowNativeMessage({.title = "free_coin", .text = ReceivedText(coins)}, /*cancellable=*/false);
        gameUtil.TrackEvent("Free_Coins", freeCoinType, coins);
    }
    // Runs after a refusal too, replacing the flag set at the click with what GameUtil reports.
    if (freeCoinType == kDailyAward) RefreshButtons();
}

}  // namespace hangars
