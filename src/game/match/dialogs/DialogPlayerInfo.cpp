/*
 * Fills a player's card and opens or folds it by scaling its height. isActive and isFolding_
 * describe its course: both are false while it opens, isActive holds once it is fully open, and
 * isFolding_ holds until the fold ends and the objects are switched off. UpdateInfo also works out
 * whether four play, on which the draw button depends.
 */
#include "game/match/dialogs/DialogPlayerInfo.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "rules/board/Board.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr Vec3 kFolded{1, 0, 1};
constexpr Vec3 kOpen{1, 1, 1};
constexpr float kFoldSeconds = 0.3F;

}  // namespace

// An item that has run out is bought with the same button, so its price stands in for the stock.
void DialogPlayerInfo::Update() {
    // Written anew on each update, so a label follows its stock: 3 shows "×3", and 0 shows the
    // price.
    for (int item = 0; item < rules::kThrowItemTypeCount; ++item) {
        const int stock = GameUtil::GetInstance().throwItemsCountList[item];
        lblStock[item]->SetText(stock > 0
                                    ? fmt::format("×{}", stock)
                                    : ui::Localize("card_buy", FormatThousands(rules::ThrowItemPrice(item))));
    }
}

void DialogPlayerInfo::UpdateInfo(GameUtil& gameUtil, const Player* player) {
    // Without a player the old texts stay, but the draw button is still brought up to date.
    if (player) {
        lblID->SetText("ID : " + player->id);
        lblCoin->SetText(gameUtil.GetCoinsStr(player->coins, /*withUnit=*/true));
        lblRecord->SetText(player->GetRecordString());
        // Mine is told by identity: it must be the very object that gameUtil.me holds, not a copy
        // with the same id.
        meObj->SetActive(player == gameUtil.me.get());
        enemyObj->SetActive(player != gameUtil.me.get());
    }
    is4XMode = gameUtil.currentRoomGroup && gameUtil.currentRoomGroup->playerRequired == rules::kColourCount;
    BtnDraw->SetInteractable(!is4XMode);
}

void DialogPlayerInfo::Show() {
    isActive = false;
    // Opening during a fold clears the flag, so the back key can fold the card again.
    isFolding_ = false;
    DialogInfoGrp->SetActive(true);
    gameObject->SetActive(true);
    gameObject->localScale = kFolded;
    tween::Scale(*gameObject, kOpen, kFoldSeconds).SetEase(Ease::OutQuad).Replacing().OnComplete([this] {
        AppearDone();
    });
}

void DialogPlayerInfo::HideDialog() {
    // A card still opening is left alone here, unlike in HideForBackKey.
    if (isActive) Fold();
}

bool DialogPlayerInfo::HideForBackKey() {
    // A card already folding answers false too, so the key does not start the fold afresh.
    if (!DialogInfoGrp->ActiveSelf() || isFolding_) return false;
    Fold();
    return true;
}

// Takes over from an opening that has not ended.
void DialogPlayerInfo::Fold() {
    isActive = false;
    isFolding_ = true;
    tween::Scale(*gameObject, kFolded, kFoldSeconds).SetEase(Ease::InQuad).Replacing().OnComplete([this] {
        DisappearDone();
    });
}

void DialogPlayerInfo::DisappearDone() {
    isFolding_ = false;
    gameObject->SetActive(false);
    DialogInfoGrp->SetActive(false);
}

void DialogPlayerInfo::ShowMyDrawResignButtons() {
    BtnResign->SetInteractable(true);
    // Resigning comes back in any room, a draw only where four are not required.
    BtnDraw->SetInteractable(!is4XMode);
}

void DialogPlayerInfo::HideMyDrawResignButtons() {
    BtnResign->SetInteractable(false);
    BtnDraw->SetInteractable(false);
}

}  // namespace hangars
