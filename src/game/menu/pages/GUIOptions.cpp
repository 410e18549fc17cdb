/*
 * Lets the player choose the rules and the board of a local game and passes them to the match
 * scene. Start loads the saved choices into the toggles, which then hold the state until a button
 * reads them back. The OK of the extra options saves the take-off rule and the limit on sixes, and
 * the start button saves the rest and copies everything into gameUtil. Stacking and the danger
 * zone are saved per board under a key made from mapId, so a board must be selected before either
 * is loaded or saved.
 */
#include "game/menu/pages/GUIOptions.h"

#include "engine/GameObject.h"
#include "game/menu/dialogs/DialogDangerZone.h"
#include "game/menu/dialogs/DialogOptionsMore.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/widgets/BoardChooser.h"
#include "game/screens/DialogMessage2.h"
#include "game/screens/DialogUtil.h"
#include "game/screens/GUIGate.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "rules/board/Board.h"
#include "ui/Localization.h"
#include "ui/Toggle.h"

namespace hangars {
namespace {

using Save = LocalSaveUtil;

// These values go into the save and to SetTakeOffNumbers. The toggles are numbered the other way
// round: radTakeOff1 stands for 3 and radTakeOff3 for 1.
constexpr int kTakeOffOnSix = 1;
constexpr int kTakeOffOnFiveOrSix = 2;
constexpr int kTakeOffOnEven = 3;
constexpr std::size_t kFewestSeats = 2;

}  // namespace

void GUIOptions::Awake() {
    GUIBase::Awake();
    // SeatToggle finds a toggle by its position, so the order matters: three in a row for each
    // colour, as person, computer, nobody. Index 4, for example, is radYellowA.
    radPlanes = {radRedH,  radRedA,  radRedN,  radYellowH, radYellowA, radYellowN,
                 radBlueH, radBlueA, radBlueN, radGreenH,  radGreenA,  radGreenN};
    btnPlayerColours = {btnPlaneRed, btnPlaneYellow, btnPlaneBlue, btnPlaneGreen};
}

void GUIOptions::OnEnable() {
    GUIBase::OnEnable();
    isShowingMoreDialog = false;
}

void GUIOptions::Start() {
    GUIBase::Start();
    InitDifficulty();
    // Loaded first, because SetTakeOffButtons reads the field and not the save.
    takeOffIndex = Save::GetInt(Save::TakeOffType, kTakeOffOnEven);
    SetTakeOffButtons();
    SetUnlimited6Button();
    InitPlayers();
    // The page opens on the classic board, whichever board was saved last. This also sets mapId
    // and loads the stacking rule for it.
    BtnMap1Clicked();
}

void GUIOptions::Update() {
    // A message, such as an invitation, takes the dialog's place without its OK.
    if (!dialogOptionsMore->gameObject->ActiveSelf()) isShowingMoreDialog = false;

    if (isSwitchingPage || !BackKeyReleased()) return;
    // Goes before the general dialog check, which could otherwise swallow the key while these
    // options are open. The back key thus counts as OK and saves them.
    if (isShowingMoreDialog) return BtnMoreOkClicked();
    if (DialogUtil::GetInstance().IsDialogOpen() || guiGate->gameObject->ActiveSelf()) return;
    isShowingDangerZone ? BtnDangerZoneCloseClicked() : BtnBackClicked();
}

void GUIOptions::BtnBackClicked() {
    if (AcceptPress()) SwitchPage(*guiMainMenu, /*isMoveToLeftSide=*/false);
}

// Cheat has to be asked for each time.
void GUIOptions::InitDifficulty() {
    // A saved Cheat has no case of its own and comes back as easy, like a missing value.
    switch (static_cast<Difficulty>(Save::GetInt(Save::Difficulty, 0))) {
        case Difficulty::HARD:
            return radDiffculty3->SetOn(true);
        case Difficulty::NORMAL:
            return radDiffculty2->SetOn(true);
        default:
            return radDiffculty1->SetOn(true);
    }
}

void GUIOptions::SetTakeOffButtons() {
    switch (takeOffIndex) {
        case kTakeOffOnFiveOrSix:
            return radTakeOff2->SetOn(true);
        case kTakeOffOnSix:
            return radTakeOff3->SetOn(true);
        default:
            return radTakeOff1->SetOn(true);
    }
}

void GUIOptions::SetUnlimited6Button() {
    gameUtil->isUnlimited6 = Save::GetBool(Save::Unlimited6, false);
    // The toggle shows the opposite of the flag: it is on while sixes are limited, so a saved true
    // switches it off.
    radUnlimited6->SetOn(!gameUtil->isUnlimited6);
}

void GUIOptions::SetCanStackButton(bool defaultBool) {
    // The default counts only while nothing is saved for this board. The key uses mapId, so
    // SelectBoard has to run first.
    gameUtil->isStackMode = Save::GetBool(Save::GetMapSaveString(Save::CanStack, mapId), defaultBool);
    (gameUtil->isStackMode ? radCanStack1 : radCanStack2)->SetOn(true);
}

void GUIOptions::BtnMapClicked(int number) {
    // Button 5 means board 4. The two special boards go through their own handlers, which load a
    // stacking rule after the selection.
    const int board = number - 1;
    if (board == rules::kClassicBoard) return BtnMap1Clicked();
    if (board == rules::kDangerZoneBoard) return BtnMap17Clicked();
    SelectBoard(board);
}

void GUIOptions::BtnMap1Clicked() {
    SelectBoard(rules::kClassicBoard);
    SetCanStackButton(false);
}

void GUIOptions::BtnMap17Clicked() {
    SelectBoard(rules::kDangerZoneBoard);
    SetCanStackButton(true);
}

// Only one board has a danger zone, and on that one stacking cannot be switched off.
void GUIOptions::SelectBoard(int board) {
    mapId = board;
    const bool hasDangerZone = board == rules::kDangerZoneBoard;
    radCanStack2->SetInteractable(!hasDangerZone);
    dangerZoneGO->SetActive(hasDangerZone);
    // On any other board the toggle goes off without a look at the save, so starting a game there
    // stores false.
    radEnableDangerZone->SetOn(hasDangerZone &&
                               Save::GetBool(Save::GetMapSaveString(Save::EnabledDangerZone, board), false));
    radEnableDangerZone->SetInteractable(hasDangerZone);
    boardChooser->ShowChosen(board);
}

void GUIOptions::BtnMoreClicked() {
    if (isShowingMoreDialog) return;
    PlayClick();
    dialogOptionsMore->ShowDialog();
    // The toggles are set again from the last accepted choices at each opening. Changes that were
    // never confirmed with OK are dropped here.
    SetTakeOffButtons();
    SetUnlimited6Button();
    isShowingMoreDialog = true;
}

void GUIOptions::BtnMoreOkClicked() {
    PlayClick();
    // If none of the three is on, the index keeps its former value.
    if (radTakeOff1->IsOn()) takeOffIndex = kTakeOffOnEven;
    if (radTakeOff2->IsOn()) takeOffIndex = kTakeOffOnFiveOrSix;
    if (radTakeOff3->IsOn()) takeOffIndex = kTakeOffOnSix;
    Save::SaveValue(Save::Unlimited6, !radUnlimited6->IsOn());
    Save::SaveValue(Save::TakeOffType, takeOffIndex);
    isShowingMoreDialog = false;
    dialogOptionsMore->HideDialog(/*immediately=*/false);
}

void GUIOptions::BtnDangerZoneClicked() {
    // The flag is tested and set in one step, so a second press neither clicks nor opens the popup
    // again. Closing works the same way in reverse.
    if (std::exchange(isShowingDangerZone, true)) return;
    PlayClick();
    dialogDangerZone->ShowPopup();
}

void GUIOptions::BtnDangerZoneCloseClicked() {
    if (!std::exchange(isShowingDangerZone, false)) return;
    PlayClick();
    dialogDangerZone->HidePopup();
}

void GUIOptions::BtnStartClicked() {
    if (isShowingMoreDialog) return;
    PlayClick();
    players = ChosenPlayers();
    // Checked before anything goes to gameUtil or the save, so a refused start leaves both as they
    // were.
    if (players.size() < kFewestSeats)
        return dialogMessage->Show({.message = "GUIOptions_error_less_player"});

    gameUtil->players = players;
    SetDifficulty();
    SetCanStack();
    SetDangerZone();
    gameUtil->SetTakeOffNumbers(takeOffIndex);
    // Taken from the save and not from the toggle, which may have been moved without an OK.
    gameUtil->isUnlimited6 = Save::GetBool(Save::Unlimited6, false);
    gameUtil->gameType = GameType::LocalNew;
    Save::SaveValue(Save::MapID, mapId);
    gameUtil->isOnline = false;

    guiGate->ShowGate(/*isImmediately=*/false);
    guiGate->SetMessage(ui::Localize("loading"));
    guiGate->StartRoutine(GoToGameSceneWithDelay());  // This page may be on its way out.
    gameUtil->TrackEvent("New_Local_Game", "Player_Cnt", static_cast<int>(players.size()));
}

void GUIOptions::SetDifficulty() {
    Difficulty& difficulty = gameUtil->difficulty;
    // Easy is the fallback when none of the other toggles is on.
    difficulty = Difficulty::EASY;
    if (radDiffculty2->IsOn()) difficulty = Difficulty::NORMAL;
    if (radDiffculty3->IsOn()) difficulty = Difficulty::HARD;
    if (radDiffculty4->IsOn()) difficulty = Difficulty::Cheat;
    Save::SaveValue(Save::Difficulty, static_cast<int>(difficulty));
}

void GUIOptions::SetCanStack() {
    gameUtil->isStackMode = radCanStack1->IsOn();
    Save::SaveValue(Save::GetMapSaveString(Save::CanStack, mapId), gameUtil->isStackMode);
}

void GUIOptions::SetDangerZone() {
    gameUtil->isDangerZoneEnable = radEnableDangerZone->IsOn();
    Save::SaveValue(Save::GetMapSaveString(Save::EnabledDangerZone, mapId), gameUtil->isDangerZoneEnable);
    // A new game starts its danger zone from zero, even on a board that has none.
    Save::SaveValue(Save::DangerZoneProgress, 0);
}

Routine GUIOptions::GoToGameSceneWithDelay() {
    // Gives the gate time to close before the scene is replaced.
    co_await Seconds(GUIGate::kSecondsToClose);
    gameUtil->GoToGameBoardScene();
}

}  // namespace hangars
