// The local face, and the way back to the menu that both faces share.
#include "game/match/dialogs/DialogEndGame.h"

#include "engine/Clock.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneSprite.h"
#include "game/screens/Notice.h"
#include "game/services/AdsUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/PrefsUtil.h"
#include "platform/Platform.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr float kEndButtonBesideContinueX = 125;
constexpr int kMostLocalWins = 999'999;
constexpr int kWinsBetweenRatePrompts = 5;

}  // namespace

void DialogEndGame::Awake() {
    gameUtil = &GameUtil::GetInstance();
    // Read once here; OnEnable chooses the face by it, so Awake has to run first.
    isOnline = gameUtil->isOnline;
    AdsUtil::GetInstance().dialogEndGame = this;
    panOnline->SetActive(isOnline);
    panLocal->SetActive(!isOnline);
    if (isOnline) StartRoutine(LeaveRoomLater());
}

// OnEnable builds the local face from these values, so a later change would not alter what is
// already shown.
void DialogEndGame::SetData(EndGameType _endGameType, bool _isGameFinished) {
    endGameType = _endGameType;
    isGameFinished = _isGameFinished;
}

void DialogEndGame::OnEnable() {
    needShowRateNowDialog = false;
    isAnswered_ = false;
    if (!isOnline) return DisplayLocalGameData();

    gameBoardController->status = GameStatus::Ended;
    // The flag is never reset here, so enabling the dialog again does not settle the coins twice.
    if (!std::exchange(isSettled_, true)) DisplayOnlineGameData();
}

void DialogEndGame::DisplayLocalGameData() {
    // Stops the clock while the result is up; Answer sets the scale back to 1 once a press is
    // accepted.
    Clock::Get().timeScale = 0;
    gameBoardController->status = GameStatus::Paused;

    const Player& finisher = *gameBoardController->currentPlayer;
    imgWinner->sprite = PlaneSprite(finisher.colour);
    // Rank 1 shows "trophy" and the title "result_wins"; rank 2 shows "ranking_2" and
    // "result_finished".
    Chess->sprite = finisher.rank == 1 ? "trophy" : "ranking_" + std::to_string(finisher.rank);
    const std::string titleKey = finisher.rank == 1 ? "result_wins" : "result_finished";
    lblStatus->SetText(ui::Localize(titleKey, ui::Localize("turn_" + ColourName(finisher.colour))));
    btnContinue->SetActive(!isGameFinished);
    btnEndLocalGame->localPosition.x = isGameFinished ? 0 : kEndButtonBesideContinueX;

    // The front of finishedPlayers decides, not the seat that has just finished. The list must not
    // be empty once the game is finished.
    if (isGameFinished && gameBoardController->finishedPlayers.front()->isHuman) {
        // The cap applies before the addition: a stored 999,999 is cut to 999,998 and becomes
        // 999,999 again.
        const int wins = std::min(PrefsUtil::GetInt(PrefsUtil::OfflineWinCount, 0), kMostLocalWins - 1) + 1;
        PrefsUtil::SaveValue(PrefsUtil::OfflineWinCount, wins);
        CheckNeedShowRateNowDialog(wins);
    }
    gameUtil->TrackEvent("Local_Game_End");
}

// Without a store page there is nowhere to rate the game.
void DialogEndGame::CheckNeedShowRateNowDialog(int winCount) {
    // With an interval of 5, wins 5, 10 and 15 can bring up the question, while 6 cannot.
    needShowRateNowDialog = winCount > 1 && winCount % kWinsBetweenRatePrompts == 0 &&
                            !PrefsUtil::GetBool(PrefsUtil::HasRated, false) &&
                            !platform::Platform::Get().settings.links.storePage.empty();
}

void DialogEndGame::Answer(std::function<void()> action) {
    // A press while the page is switching is dropped without setting isAnswered_, so a later one
    // can still count. After an accepted press the rest are ignored until OnEnable resets the
    // flag.
    if (isSwitchingPage || std::exchange(isAnswered_, true)) return;
    Clock::Get().timeScale = 1;
    ClickThen(*this, std::move(action));
}

void DialogEndGame::BtnContinueClicked() {
    Answer([this] {
        gameBoardController->ContinueGameAfterAPlayerFinished();
        HideDialog(/*immediately=*/false);
    });
}

void DialogEndGame::BtnLocalEndGameClicked() {
    Answer([this] {
        gameUtil->CleanLocalSave();
        LeaveForMenu();
    });
}

void DialogEndGame::LeaveForMenu() {
    // Clearing the flag here lets the "next time" button call LeaveForMenu again without repeating
    // the question; that second pass goes on to the interstitial.
    if (std::exchange(needShowRateNowDialog, false)) return ShowRateNowDialog();
    AdsUtil& ads = AdsUtil::GetInstance();
    // When the call returns true, the way to the menu waits for OnInterstitialClosed; otherwise it
    // is taken at once.
    if (!(isOnline ? ads.DisplayInterstitial() : ads.DisplayLocalEndGameInterstitial())) GoToMainMenu();
}

void DialogEndGame::ShowRateNowDialog() {
    // The message's callbacks can run after the dialog has gone, so they test this reference
    // before using it. The rating is recorded and the store page opened either way.
    const Ref<DialogEndGame> self = this;
    const auto rateNow = [self] {
        PrefsUtil::SaveValue(PrefsUtil::HasRated, true);
        platform::Platform& platform = platform::Platform::Get();
        platform.OpenUrl(platform.settings.links.storePage);
        if (self) self->GoToMainMenu();
    };
    const auto nextTime = [self] {
        if (self) self->LeaveForMenu();
    };
    ShowNativeMessage({.title = "rate_rate_now",
                       .message = "rate_message",
                       .buttons = {"rate_rate_now", "rate_next_time"},
                       .onFirst = rateNow,
                       .onSecond = nextTime},
                      /*cancellable=*/false);
}

void DialogEndGame::OnInterstitialClosed() { GoToMainMenu(); }

// Reached directly, after an interstitial or after choosing to rate, which skips the interstitial.
void DialogEndGame::GoToMainMenu() {
    gameBoardController->GoToMainMenuSceneWithGate();
    HideDialog(/*immediately=*/false);
}

}  // namespace hangars
