/*
 * Copies the match's settings into the switches when it opens, and writes each tapped switch back
 * to the board controller, with most also going to LocalSaveUtil. Opening it in a local game sets
 * the global time scale to 0, and both ways out set it back to 1. An online match skips the freeze
 * and the resuming. Turning zoom off takes effect on the view only when the player continues,
 * which changedZoomSetting remembers.
 */
#include "game/match/dialogs/DialogPause.h"

#include "engine/Clock.h"
#include "game/match/GameBoardController.h"
#include "game/services/AdsUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "ui/Sprite.h"
#include "ui/Toggle.h"

namespace hangars {
namespace {

using Save = LocalSaveUtil;

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

void ShowSide(ui::Sprite& twoWaySwitch, bool isRight) {
    twoWaySwitch.sprite = isRight ? "chose_bg_right_on" : "chose_bg_left_on";
}

}  // namespace

bool DialogPause::OffersDualDice() {
    // A local game and a tall enough screen are both needed; InitCheckboxes hides the switch
    // otherwise.
    const GameUtil& game = GameUtil::GetInstance();
    return !game.isOnline && game.IsTallerThaniPhone4() && game.screenRatio >= ScreenRatio::Iphone5;
}

void DialogPause::Awake() {
    gameUtil = &GameUtil::GetInstance();
    AdsUtil::GetInstance().dialogPause = this;
}

void DialogPause::OnEnable() {
    const bool isOnline = gameController->isOnline;
    changedZoomSetting = false;
    // Online the speed counts as fast whatever is saved; a local game reads its saved choice, with
    // normal as the default.
    speed = isOnline ? 1 : Save::GetInt(Save::Speed, 0);
    InitCheckboxes();
    RefreshSwitches();
    panOnline->SetActive(isOnline);
    panOffline->SetActive(!isOnline);
    if (isOnline) return;

    if (AdsUtil::GetInstance().isIPhone5OrShorter) gameController->HideBannerAds();
    Clock::Get().timeScale = 0;
}

void DialogPause::InitCheckboxes() {
    // Keeps the rule that automatic zooming out is never on while zooming is off, before the
    // switches are filled.
    if (!gameController->canZoom) gameController->autoZoomOut = false;
    gameController->canShake = Save::GetBool(Save::CanShake, true);
    chkEnableZoom->SetOn(gameController->canZoom);
    chkAutoZoomOut->SetOn(gameController->autoZoomOut);
    chkShakeToRoll->SetOn(gameController->canShake);
    chkAutoRoll->SetOn(gameController->isSelfAutoRollDice);
    chkDualDice->SetOn(enableDualDice);
    chkDualDice->gameObject->SetActive(OffersDualDice());
}

void DialogPause::RefreshSwitches() {
    // The right-hand picture stands for muted, fast and 3D in turn.
    ShowSide(*btnAudio, AudioUtil::GetInstance().IsMute());
    ShowSide(*btnSpeed, speed == 1);
    ShowSide(*btnDiceKind, gameController->isDice3D);
}

void DialogPause::Answer(Control control) {
    if (isActive) {
        (this->*control)();
    } else {
        InitCheckboxes();  // A switch turns itself over when tapped; show again what holds.
    }
}

void DialogPause::Update() {
    // The back key does not pass through Answer, so BtnContinueClicked tests isActive itself.
    if (BackKeyDown()) BtnContinueClicked();
}

// An online match keeps its status: it may have ended or lost its connection meanwhile.
void DialogPause::BtnContinueClicked() {
    if (!isActive) return;
    PlayClick();
    // Turning zoom off and on again before continuing starts nothing, as the value at the end is
    // what counts.
    if (changedZoomSetting && !gameController->canZoom) gameController->StartToZoomOut();
    HideDialog(/*immediately=*/false);
    if (gameController->isOnline) return;

    gameController->BackToGame();
    // Without this the resumed local game would stand still.
    Clock::Get().timeScale = 1;
    if (AdsUtil::GetInstance().isIPhone5OrShorter) gameController->DisplayBannerAds();
}

void DialogPause::BtnBackToMainMenuClicked() {
    if (!isActive) return;
    PlayClick();
    gameController->HideBannerAds();
    OnInterstitialClosed();
}

void DialogPause::OnInterstitialClosed() {
    // The time scale is global, so a scale of 0 would go along into the main menu.
    Clock::Get().timeScale = 1;
    gameController->GoToMainMenuSceneWithGate();
    HideDialog(/*immediately=*/false);
}

void DialogPause::ChkShakeToRollClicked() {
    gameController->canShake = chkShakeToRoll->IsOn();
    Save::SaveValue(Save::CanShake, gameController->canShake);
    gameUtil->TrackEvent("ShakeToRoll_Clicked", "can_shake", TrueOrFalse(gameController->canShake));
}

void DialogPause::ChkEnableZoomClicked() {
    gameController->canZoom = chkEnableZoom->IsOn();
    // Turning zoom off takes automatic zooming out with it: from on and on, one tap leaves both
    // off, and both values are saved below.
    if (!gameController->canZoom) {
        gameController->autoZoomOut = false;
        chkAutoZoomOut->SetOn(false);
    }
    changedZoomSetting = true;
    Save::SaveValue(Save::EnabledZoom, gameController->canZoom);
    Save::SaveValue(Save::AutoZoom, gameController->autoZoomOut);
    gameUtil->TrackEvent("Enable_Zoom_Clicked", "can_zoom", TrueOrFalse(gameController->canZoom));
}

void DialogPause::ChkAutoZoomOutClicked() {
    // With zoom off, the tap is undone on the switch and the setting stays as it was.
    if (chkEnableZoom->IsOn()) {
        gameController->autoZoomOut = chkAutoZoomOut->IsOn();
        Save::SaveValue(Save::AutoZoom, gameController->autoZoomOut);
    } else {
        chkAutoZoomOut->SetOn(false);
    }
    gameUtil->TrackEvent("Auto_Zoom_Out_Clicked", "status", TrueOrFalse(gameController->autoZoomOut));
}

void DialogPause::SetMute(bool isMute) {
    AudioUtil& audio = AudioUtil::GetInstance();
    if (audio.IsMute() == isMute) return;
    audio.SetMute(isMute);
    RefreshSwitches();
    // Played after the change, so the click falls under the new mute setting.
    PlayClick();
}

void DialogPause::ChooseSpeed(int chosen) {
    // Choosing the speed already in force does nothing. BtnSpeedClicked goes straight to SetSpeed
    // with 1 - speed, which turns 0 into 1 and 1 into 0.
    if (speed == chosen) return;
    SetSpeed(chosen);
    PlayClick();
    gameUtil->TrackEvent("Speed_Clicked", "speed", speed);
}

void DialogPause::SetSpeed(int chosen) {
    speed = chosen;
    // The players' planes take the new speed at once, not at the next opening.
    gameUtil->UpdatePlaneSpeed(gameController->players, speed);
    RefreshSwitches();
}

void DialogPause::ChooseDice(bool is3D) {
    if (gameController->isDice3D == is3D) return;
    PlayClick();
    // Set before the two refreshes, since RefreshSwitches draws the side from this flag.
    gameController->isDice3D = is3D;
    RefreshSwitches();
    gameController->RefreshDice3DObject();
    Save::SaveValue(Save::IS3DDice, is3D);
    gameUtil->TrackEvent(is3D ? "Dice_3D_Clicked" : "Dice_2D_Clicked");
}

void DialogPause::BtnDualControlClicked() {
    enableDualDice = !enableDualDice;
    gameController->SetTopControl(enableDualDice);
    gameController->RefreshDice3DObject();
    // The flag is turned over here rather than read from the switch, so the switch is then made to
    // agree with it.
    chkDualDice->SetOn(enableDualDice);
    Save::SaveValue(Save::EnableDualDice, enableDualDice);
    gameUtil->TrackEvent("Dual_Dice_Clicked", "status", TrueOrFalse(enableDualDice));
}

void DialogPause::BtnAutoRollClicked() {
    gameController->isSelfAutoRollDice = !gameController->isSelfAutoRollDice;
    chkAutoRoll->SetOn(gameController->isSelfAutoRollDice);
}

}  // namespace hangars
