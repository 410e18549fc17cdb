/*
 * Runs the treasure box as a small state machine: it counts down from the last time coins were
 * taken, then turns ready or expired. Update moves it out of the countdown, and only CountDownFrom
 * puts it back, after a good answer or a time sent by the server. A click sends a request through
 * the menu's handler and sets isWaitingServerResponse, which blocks further clicks until an answer
 * is accepted or the refusal dialog is dismissed. The last time is also kept in GameUtil, from
 * which OnEnable reads it back.
 */
#include "game/online/TreasureBoxController.h"

#include <fmt/core.h>

#include "engine/GameObject.h"
#include "game/menu/dialogs/DialogTreasureBox.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/widgets/CoinEffectController.h"
#include "game/online/MainMenuSFSController.h"
#include "game/screens/DialogMessage2.h"
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "rules/Bounds.h"
#include "rules/ServerConstants.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

using rules::ServerKeys;

constexpr const char* kAnswerWatch = "AwaitAnswer";
constexpr float kAnswerSeconds = 10;

// 19 characters; whatever follows them, such as a fraction of a second, is cut off.
constexpr std::size_t kServerTimeLength = std::string_view("yyyy-MM-dd HH:mm:ss").size();

// Reorders the date for ParseTime: "2024-03-05 14:07:09.0" becomes "03/05/2024 14:07:09". The
// space before the hour comes along with substr(10). The length is tested first, so the indexing
// and substr calls stay in range.
std::optional<WallTime> ParseServerTime(std::string_view text) {
    if (text.size() < kServerTimeLength || text[4] != '-' || text[7] != '-') return std::nullopt;
    text = text.substr(0, kServerTimeLength);
    return ParseTime(
        fmt::format("{}/{}/{}{}", text.substr(5, 2), text.substr(8, 2), text.substr(0, 4), text.substr(10)));
}

}  // namespace

void TreasureBoxController::OnEnable() {
    treasureBoxLastGetTime = GameUtil::GetInstance().treasureBoxLastGetTime;
    if (boxStatus == BoxStatus::CountingDown) ShowCountDownTimer();
}

void TreasureBoxController::Update() {
    // Ready and expired boxes are not looked at again, so their display stays until a new
    // countdown starts.
    if (boxStatus == BoxStatus::CountingDown) UpdateTreasureBoxTimeDisplay();
}

void TreasureBoxController::UpdateTreasureBoxTimeDisplay() {
    const double elapsed = ServerNow() - treasureBoxLastGetTime;
    lblMessage->gameObject->SetActive(elapsed > treasureBoxExpireTime);
    // With a period of 14400 seconds and 14000.5 elapsed, 399.5 are left and 399 are shown.
    if (elapsed < treasureBoxPeriod) return ShowTimeLeft(static_cast<int>(treasureBoxPeriod - elapsed));

    ShowCallToAct();
    // Reached only once the period is over. Both limits matter when the menu opens late: a box can
    // go from counting down to expired without having been ready.
    if (elapsed > treasureBoxExpireTime) {
        boxStatus = BoxStatus::Expired;
        lblMessage->SetKey("tb_expired");
    } else {
        boxStatus = BoxStatus::ReadyToTakeCoins;
        lblTreasureBoxTimer->SetText("-");
        imgTreasureBox->sprite = tbOpen;
        btnHelp->SetActive(false);
    }
}

void TreasureBoxController::ShowTimeLeft(int seconds) {
    const std::string text = FormatDuration(seconds);
    lblTreasureBoxTimer->SetText(text);
    lblTimer->SetText(text);
}

void TreasureBoxController::ShowCallToAct() {
    btnAction->SetActive(true);
    imgFullGlow->SetActive(true);
    lblTimer->gameObject->SetActive(false);
    lblTreasureBoxTimer->gameObject->SetActive(false);
}

void TreasureBoxController::ShowCountDownTimer() {
    btnAction->SetActive(false);
    imgFullGlow->SetActive(false);
    lblTimer->gameObject->SetActive(true);
    lblTreasureBoxTimer->gameObject->SetActive(true);
    btnHelp->SetActive(true);
    imgTreasureBox->sprite = tbClose;
}

void TreasureBoxController::StartCountDown() { CountDownFrom(ServerNow()); }

void TreasureBoxController::RefresTreasureBoxLastGetCoinsTime(std::string_view timeStr) {
    // Unreadable text becomes the earliest time, so the elapsed time is huge and the next Update
    // marks the box expired.
    CountDownFrom(ParseServerTime(timeStr).value_or(kEarliestTime));
}

void TreasureBoxController::CountDownFrom(WallTime lastGetTime) {
    // Both copies are written together; otherwise the next OnEnable would bring back the old time.
    GameUtil::GetInstance().treasureBoxLastGetTime = treasureBoxLastGetTime = lastGetTime;
    boxStatus = BoxStatus::CountingDown;
    ShowCountDownTimer();
}

void TreasureBoxController::TreasureBoxClicked() {
    if (boxStatus == BoxStatus::CountingDown) return dialogTreasureBox->ShowDialogPanel();
    // The flag is set and tested in one step, so only the first of several quick clicks sends a
    // request.
    if (std::exchange(isWaitingServerResponse, true)) return;

    if (boxStatus == BoxStatus::ReadyToTakeCoins) {
        mainMenuSFSHandler->TreasureBoxTakeCoins(/*needReconnect=*/true);
    } else {
        mainMenuSFSHandler->TreasureBoxResetCountDown(/*needReconnect=*/true);
    }
}

void TreasureBoxController::AwaitAnswer() {
    // Drops the watch of an earlier request, so that it cannot end this one too soon.
    CancelInvoke(kAnswerWatch);
    Invoke(kAnswerWatch, kAnswerSeconds, [this] {
        if (isWaitingServerResponse) ShowRefusal();
    });
}

void TreasureBoxController::OnTreasureBoxTakeCoinsResponse(const net::Object& parameters) {
    CancelInvoke(kAnswerWatch);
    // A missing or unreadable amount counts as 0 and is treated as a refusal, so no coins are
    // added and the countdown does not restart.
    const int coins = rules::BoundCoinsAtOnce(
        ParseWholeNumber(parameters.GetString(ServerKeys::kTreasureBoxData)).value_or(0));
    if (coins <= 0) return ShowRefusal();

    GameUtil& gameUtil = GameUtil::GetInstance();
    m_CoinEffectController->Play(coins);
    gameUtil.AddCoins(coins);
    if (guiMainMenu->gameObject->ActiveSelf()) guiMainMenu->LoadMyInfoLocally();
    StartCountDown();
    gameUtil.TrackEvent("treasure_box_take", "coins", coins);
    isWaitingServerResponse = false;
}

void TreasureBoxController::OnTreasureBoxResetCountDownResponse(const net::Object& parameters) {
    CancelInvoke(kAnswerWatch);
    // Only the exact text "1" restarts the box.
    if (parameters.GetString(ServerKeys::kTreasureBoxData) != "1") return ShowRefusal();
    StartCountDown();
    lblMessage->gameObject->SetActive(false);
    isWaitingServerResponse = false;
}

void TreasureBoxController::ShowRefusal() {
    // The flag is cleared by the dialog's button, not here, so the box ignores clicks while the
    // dialog is up.
    dialogMessage->Show({.title = "treasure_box", .message = "tb_pick_fail", .onFirst = [this] {
                             isWaitingServerResponse = false;
                         }});
}

}  // namespace hangars
