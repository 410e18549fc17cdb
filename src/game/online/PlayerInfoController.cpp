/*
 * Passes each call about a colour on to the panel that shows it. On a turned two-player board red
 * and blue change places, while in a four-player room the panels are counted from this device's
 * own colour. PanelOf applies that mapping for timers, marks, coins and talk. RotatePlayerInfo has
 * to come before the panels are filled, because they pick their player at that moment. Muting
 * stops talk here, before it reaches a panel.
 */
#include "game/online/PlayerInfoController.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/GameObject.h"
#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/match/dialogs/DialogPlayerInfo.h"
#include "game/match/effects/ThrowItemController.h"
#include "game/screens/Buttons.h"
#include "game/services/GameUtil.h"
#include "rules/board/Board.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using rules::kColourCount;

// Without a room group the match counts as a two-player one.
bool IsFourPlayerRoom() {
    const RoomGroup* group = GameUtil::GetInstance().currentRoomGroup.get();
    return group && group->playerRequired == kColourCount;
}

int MyColourNumber() { return static_cast<int>(GameUtil::GetInstance().GetMyColour()); }

}  // namespace

void PlayerInfoController::Start() { RefreshMuteLabels(); }

// The flag is kept twice: here it maps colours to panels, and in each panel it picks the player
// shown. The two have to change together.
void PlayerInfoController::RotatePlayerInfo() {
    isRotated = true;
    for (PlayerDisplayController* panel : playerDisplayControllerArray) panel->RotatePlayerInfo();
}

void PlayerInfoController::UpdatePlayerInfoDisplay(const Player& player, const Player& oppositePlayer) {
    // Indexed by the plain colour, since the panel itself swaps in the opposite player. Going
    // through PositionOf as well would swap twice and undo the turn.
    playerDisplayControllerArray[static_cast<int>(player.colour)]->InitDisplay(
        GameUtil::GetInstance(), player, oppositePlayer, textureAvatars, /*Is4XMode=*/false);
}

void PlayerInfoController::UpdatePlayerInfoDisplayWithIndex(const Player& player, int Index) {
    // `Index` is a panel position. The same player is passed twice, so a turned panel's swap
    // changes nothing.
    playerDisplayControllerArray[Index]->InitDisplay(GameUtil::GetInstance(), player, player, textureAvatars,
                                                     /*Is4XMode=*/true);
}

// Panels are matched by colour number, and an empty list hides all four. Each seat is
// dereferenced, so the list must not hold a null.
void PlayerInfoController::HideEmptyPlayerInfo(const std::vector<std::shared_ptr<Player>>& players) {
    for (const MyColour colour : rules::kColours) {
        const bool isTaken = std::any_of(players.begin(), players.end(),
                                         [colour](const auto& seat) { return seat->colour == colour; });
        playerDisplayControllerArray[static_cast<int>(colour)]->gameObject->SetActive(isTaken);
    }
}

int PlayerInfoController::PositionOf(MyColour colour) const {
    if (!IsFourPlayerRoom()) return static_cast<int>(GetColour(colour));
    // Counts clockwise from this device's colour, which lands on 0, the lower left. With my colour
    // 3, colour 1 is at (1 - 3 + 4) % 4 = 2. Adding the count keeps the remainder from going
    // negative.
    return (static_cast<int>(colour) - MyColourNumber() + kColourCount) % kColourCount;
}

// The inverse of PositionOf: with my colour 3, position 2 gives (2 + 3) % 4 = 1. Change the two
// together.
MyColour PlayerInfoController::ColourAt(int position) const {
    if (!IsFourPlayerRoom()) return GetColour(rules::kColours[position]);
    return rules::kColours[(position + MyColourNumber()) % kColourCount];
}

PlayerDisplayController& PlayerInfoController::PanelOf(MyColour colour) const {
    return *playerDisplayControllerArray[PositionOf(colour)];
}

// The exchange is its own inverse, so PositionOf and ColourAt can both use it. Other colours pass
// through unchanged.
MyColour PlayerInfoController::GetColour(MyColour colour) const {
    if (isRotated && colour == MyColour::RED) return MyColour::BLUE;
    if (isRotated && colour == MyColour::BLUE) return MyColour::RED;
    return colour;
}

void PlayerInfoController::RefreshPlayerIndicator(bool isMyTurn) {
    imgArrow1->SetActive(isMyTurn);
    imgArrow2->SetActive(!isMyTurn);
}

void PlayerInfoController::ResetTimers() {
    for (PlayerDisplayController* panel : playerDisplayControllerArray) panel->ResetTimer();
}

void PlayerInfoController::UpdateTimer(MyColour colour, float amount) { PanelOf(colour).UpdateTimer(amount); }

void PlayerInfoController::ShowAutoPlayMark(MyColour colour) { PanelOf(colour).ShowAutoPlayMark(); }

void PlayerInfoController::HideAutoPlayMark(MyColour colour) { PanelOf(colour).HideAutoPlayMark(); }

void PlayerInfoController::UpdateCountDownEndedChanceLeft(int chanceLeft) {
    lblNoActionLeft->gameObject->SetActive(true);
    // An earlier hide may have left the label active but transparent, so activating it is not
    // enough.
    lblNoActionLeft->colour.a = 1;
    lblNoActionLeft->SetText(fmt::format("{} {}", ui::Localize("no_action_left"), chanceLeft));
}

// Transparency leaves the object active, so the warning still counts as showing and
// RefreshCountDownEndedChanceLeftCounter can bring it back. Deactivating it ends both.
void PlayerInfoController::HideCountDownEndedChanceLeft(bool bySetTransparency) {
    if (bySetTransparency) {
        lblNoActionLeft->colour.a = 0;
    } else {
        lblNoActionLeft->gameObject->SetActive(false);
    }
}

bool PlayerInfoController::IsShowingCountDownEndedChanceLeft() const {
    return lblNoActionLeft->gameObject->ActiveSelf();
}

void PlayerInfoController::RefreshCountDownEndedChanceLeftCounter() {
    if (IsShowingCountDownEndedChanceLeft()) lblNoActionLeft->colour.a = 1;
}

void PlayerInfoController::HidePlayerInfo() {
    for (PlayerDisplayController* panel : playerDisplayControllerArray) panel->HidePlayerInfoDialog();
}

bool PlayerInfoController::HidePlayerInfoForBackKey() {
    bool hasHidden = false;
    for (PlayerDisplayController* panel : playerDisplayControllerArray) {
        // The call stands before the `||` so that each panel is asked. The other way round, the
        // first folded card would keep the later ones from being reached.
        hasHidden = panel->dialogPlayerInfo->HideForBackKey() || hasHidden;
    }
    return hasHidden;
}

bool PlayerInfoController::IsShowingPlayerInfo() const {
    return std::any_of(playerDisplayControllerArray.begin(), playerDisplayControllerArray.end(),
                       [](const PlayerDisplayController* panel) {
                           return panel->dialogPlayerInfo->DialogInfoGrp->ActiveSelf();
                       });
}

void PlayerInfoController::RefreshMyDrawResignButtons(MyColour myColour, bool isMyTurn) {
    PanelOf(myColour).RefreshMyDrawResignButtons(isMyTurn);
}

void PlayerInfoController::RefreshCoinDisplay(std::int64_t coins, int playerIndex) {
    // The number is turned back into a colour and mapped by PanelOf, so it must not be a panel
    // position.
    PanelOf(static_cast<MyColour>(playerIndex)).RefreshCoinDisplay(GameUtil::GetInstance(), coins);
}

void PlayerInfoController::FinishBuyThrowItemProcess() { throwItemController->FinishBuyProcess(); }

void PlayerInfoController::SetThrowItemLable(const std::vector<ui::Label*>& labels, int count) {
    // A stock of zero or less shows the localized "buy" in place of a number.
    for (ui::Label* label : labels) label->SetText(count > 0 ? std::to_string(count) : ui::Localize("buy"));
}

void PlayerInfoController::ShowEmotion(MyColour colour, const std::string& emotionName) {
    // Emotions that arrive while muted are dropped, not kept for later.
    if (!isMute) PanelOf(colour).ShowEmotion(emotionName);
}

void PlayerInfoController::ShowSentence(MyColour colour, const std::string& sentence, bool isDefinedMessage) {
    // The colour identifies the bubble's fold, and the position gives the corner it opens from.
    // The two can differ once the board is turned.
    if (!isMute) PanelOf(colour).ShowSentence(colour, sentence, isDefinedMessage, PositionOf(colour));
}

void PlayerInfoController::BtnMuteClicked() {
    AfterButtonDelay(*this, [this] {
        // The flag flips only when the delayed callback runs, so talk arriving before that still
        // follows the old setting.
        isMute = !isMute;
        RefreshMuteLabels();
    });
}

void PlayerInfoController::RefreshMuteLabels() {
    // The label names what a click will do, not the present state: muted panels offer to unmute.
    for (ui::Label* label : lblMute) label->SetKey(isMute ? "Btn_lblUnmute" : "Btn_lblMute");
}

}  // namespace hangars
