/*
 * Runs the start, the layout and the offline buttons of the menu's front page. Awake takes charge
 * of a gate left by the last scene, Start fills in the player's name and coins from local data,
 * and RedirectPage then decides whether to stay here or go on. A local game leads either to the
 * options page as LocalNew or straight to the match scene as LocalRestore. The choice travels in
 * gameUtil, so it has to be written there before the page or scene changes.
 */
#include "game/menu/pages/GUIMainMenu.h"

#include "engine/Scene.h"
#include "game/menu/dialogs/DialogExit.h"
#include "game/menu/dialogs/DialogFreeCoin.h"
#include "game/menu/dialogs/DialogTreasureBox.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/menu/pages/GUIOptions.h"
#include "game/menu/pages/GUIRank.h"
#include "game/menu/pages/GUISettings.h"
#include "game/menu/pages/GUIShop.h"
#include "game/menu/widgets/PanNews.h"
#include "game/online/MainMenuSFSController.h"
#include "game/screens/DialogMessage2.h"
#include "game/screens/DialogUtil.h"
#include "game/screens/GUIGate.h"
#include "game/services/AdsUtil.h"
#include "game/services/AudioUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/PrefsUtil.h"
#include "ui/Label.h"

namespace hangars {
namespace {

constexpr const char* kUnknown = "-";

// On a tall screen the two groups of buttons move apart, by these times the square of its extra height.
constexpr float kMainButtonsRise = 6;
constexpr float kBottomButtonsDrop = 3;

}  // namespace

void GUIMainMenu::Awake() {
    GUIBase::Awake();
    gamePageType = GamePage::MainMenu;
    // The flag is read and cleared in one step, so a later load of the menu leaves the gate alone
    // unless the flag has been set again.
    if (std::exchange(gameUtil->showGate, false)) TakeOverGate();
}

// The match scene ended behind the gate. It stays closed when another page is about to follow.
void GUIMainMenu::TakeOverGate() {
    // After an offline match this is false, and the gate starts to open at once. When it is true,
    // the gate stays shut until GoOnFromHere runs, which needs a connection.
    isHoldingGate_ = gameUtil->isOnline &&
                     (gameUtil->rejoinAfterConnectionLost || gameUtil->gameType != GameType::QuickPlay);
    guiGate->ShowGate(/*isImmediately=*/true);
    if (!isHoldingGate_) guiGate->HideGate(/*isImmediately=*/false);
}

void GUIMainMenu::OnEnable() {
    GUIBase::OnEnable();
    // On the first showing Start has not run yet and does the loading itself. Later showings
    // refresh the name and the coins, which may have changed on another page.
    if (!hasStarted) return;
    LoadMyInfoLocally();
    GUIJoinRoom::ForgetAttempt();
}

void GUIMainMenu::Start() {
    GUIBase::Start();
    adsUtil = &AdsUtil::GetInstance();
    if (!audioUtil->IsMute()) audioUtil->ContinueBackgroundMusic(audioSource);
    LoadMyInfoLocally();
    adsUtil->HideBannerAds();
    SpreadButtons();
    // Set before the redirect, which may leave this page at once. A return to it must then find
    // OnEnable ready to refresh. The redirect comes last for the same reason.
    hasStarted = true;
    RedirectPage();
}

void GUIMainMenu::SpreadButtons() {
    const float ratio = gameUtil->GetPositionRatio();
    // A ratio of 1 or less keeps the positions given by the scene. A ratio of 1.2 has the square
    // 1.44, which puts the main buttons at 8.64 and the bottom ones at -4.32. These values replace
    // y and are not added to it.
    if (ratio <= 1) return;
    buttonsMain->localPosition.y = kMainButtonsRise * ratio * ratio;
    buttonsBottom->localPosition.y = -kBottomButtonsDrop * ratio * ratio;
}

void GUIMainMenu::Update() {
    // Without the check for a cover, one press of the back key would also open the exit dialog on
    // top of another dialog, the news or the gate.
    if (!isSwitchingPage && BackKeyReleased() && !IsCovered()) dialogExit->ShowDialog();
}

bool GUIMainMenu::IsCovered() const {
    return DialogUtil::GetInstance().IsDialogOpen() || Cover->ActiveSelf() ||
           panNews->gameObject->ActiveSelf() || guiGate->gameObject->ActiveSelf();
}

void GUIMainMenu::LoadMyInfoLocally() {
    const std::string nickname = PrefsUtil::GetString(PrefsUtil::Nickname);
    lblPlayerName->SetText(nickname.empty() ? kUnknown : nickname);
    UpdateCoinText();
}

void GUIMainMenu::UpdateCoinText() {
    // While there is no player object, the label shows the dash and the saved coins are not read.
    lblCoins->SetText(gameUtil->me ? gameUtil->GetCoinsStr(gameUtil->GetCoinsFromSave(), /*withUnit=*/true)
                                   : kUnknown);
}

void GUIMainMenu::ShowNews() { panNews->ShowNews(); }

void GUIMainMenu::BtnLocalClicked() {
    Press([this] {
        gameUtil->isLastGameLocal = true;
        // Without a save there is nothing to ask. With one, the second button wipes it before the
        // options page opens, while the first leaves it for the match scene to restore.
        if (!LocalSaveUtil::GetBool(LocalSaveUtil::HaveSave, false)) return NewLocalGame();
        dialogStartLocalGame->Show({.title = "got_save_title",
                                    .message = "got_save",
                                    .buttons = {"btn_continue", "btn_new_game"},
                                    .onFirst = [this] { ContinueGame(); },
                                    .onSecond =
                                        [this] {
                                            gameUtil->CleanLocalSave();
                                            NewLocalGame();
                                        }});
    });
}

void GUIMainMenu::NewLocalGame() {
    // A late answer after another page has come up: the switch would be refused, and an online page would be
    // left taken for a local one.
    if (gameUtil->currentGamePage != this) return;
    gameUtil->isOnline = false;
    gameUtil->gameType = GameType::LocalNew;
    // Set before the page comes up, because its Start reads the flag once to choose between a
    // toggle for each seat and the single choice of a colour.
    guiOptions->isMultiplayer = true;
    SwitchPage(*guiOptions, /*isMoveToLeftSide=*/true);
}

void GUIMainMenu::ContinueGame() {
    gameUtil->isOnline = false;
    gameUtil->gameType = GameType::LocalRestore;
    guiGate->ShowGate(/*isImmediately=*/false);
    guiGate->StartRoutine(GoToGameSceneWithDelay());  // This page may be on its way out.
}

Routine GUIMainMenu::GoToGameSceneWithDelay() {
    // The wait matches the time the gate takes to close, so the scene is replaced behind it.
    co_await Seconds(GUIGate::kSecondsToClose);
    gameUtil->GoToGameBoardScene();
    gameUtil->TrackEvent("Local_Game_Continue");
}

void GUIMainMenu::BtnRankingClicked() {
    if (AcceptPress()) GoToRankingPage();
}

void GUIMainMenu::GoToRankingPage() {
    if (!gameUtil->HasInternetConnection()) return mainMenuSFSController->ShowNoInternetConnectionMessage();
    AfterButtonDelay(*this, [this] {
        // Checked again because another page switch may have begun during the delay.
        if (!isSwitchingPage) SwitchPage(*guiRank, /*isMoveToLeftSide=*/true);
    });
}

void GUIMainMenu::BtnShopClicked() {
    Press([this] {
        GoToShop();
        gameUtil->TrackEvent("Shop_Clicked", "page", "Main Menu");
    });
}

void GUIMainMenu::GoToShop() {
    guiShop->lastPage = this;
    SwitchPage(*guiShop, /*isMoveToLeftSide=*/true);
}

void GUIMainMenu::BtnSettingsClicked() {
    if (AcceptPress()) SwitchPage(*guiSettings, /*isMoveToLeftSide=*/true);
}

void GUIMainMenu::BtnSubmitOpinionClicked() {
    // Neither lambda holds on to this page, so the answer to the native message does not depend on
    // the page still being there.
    Press([] {
        ShowNativeMessage({.title = "submit_advise",
                           .message = "email_alert",
                           .buttons = {"submit_advise", "cancel"},
                           .onFirst = [] { GameUtil::GetInstance().SendEmail(); }});
    });
}

void GUIMainMenu::OnClickFreeCoin() { dialogFreeCoin->ShowDialogPanel(); }

void GUIMainMenu::OnClickTreasureboxUI() { dialogTreasureBox->ShowDialogPanel(); }

void GUIMainMenu::OnClickLuckySpin() {
    Press([] { Scene::Get().Load(GameUtil::SCENE_LUCKYSPIN); });
}

}  // namespace hangars
