// Rolling: the 2D die's animation, and the hand-over to and from the 3D dice.
#include "engine/Random.h"
#include "game/entity/MapBase.h"
#include "game/entity/Player.h"
#include "game/match/GUIHUD.h"
#include "game/match/GameBoardController.h"
#include "game/match/GameBoardMessageController.h"
#include "game/match/dice/Dice3DController.h"
#include "game/match/dice/DiceDragThrowController.h"
#include "game/match/dice/DiceDragThrowGrpController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "game/services/PrefsUtil.h"
#include "rules/Die.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

// Rolls the die and leaves the result in rolledNumber for RolledWithDelay to act on. Taps, drags
// and the computer's delayed roll pass through BeginRoll, which shuts canRollDice and
// canClickPlane and raises isRollingDice. The 2D die then runs as the routine RollDice, which
// flips through rollIndexes and takes the last face. The 3D dice are moved into view instead, and
// their number comes back through Get3DDiceResult. RefreshDice3DObject puts the right die in place
// between rolls.
constexpr float kFaceTime = 0.04F;
constexpr float kFirstComputerRollDelay = 1;
constexpr int kHintedThrows = 3;

constexpr Vec3 kInPlay{0, 0, 0};
constexpr Vec3 kNormalDiceParking{10000, 0, 0};
constexpr Vec3 kDragDiceParking{-10000, 0, 0};

int RandomFace() { return Random::Get().Range(1, rules::kDieFaces + 1); }

}  // namespace

void GameBoardController::TryToRollDice() {
    // A thrown die leaves canRollDice set until it lands.
    if (!canRollDice || isRollingDice || status != GameStatus::Playing) return;
    // A roll through here clears the seat's disconnected state together with its auto-play mark,
    // so that the two stay in step.
    if (currentPlayer->isDisconnected) {
        currentPlayer->isDisconnected = false;
        gameBoardSFSController->HideAutoPlayMark(*currentPlayer);
    }
    // A die that is flicked or thrown is not rolling yet.
    if (isDice3D && dice3DType != Dice3DType::Shake) return EndRollCountDown();

    if (!isDice3D) StopDicePulse();
    RollDiceNow(/*isCountDownEnded=*/false);
}

void GameBoardController::TryToDragRollDice(float degree) {
    if (!canRollDice || status != GameStatus::Playing || !isDice3D || dice3DType != Dice3DType::Drag) return;
    BeginRoll();
    HandOverToDice3D();
    dice3DController->DragRollDice(degree);
}

// Does not test canRollDice, because AIAutoRollDice has already cleared it by the time this runs.
// For a person's tap TryToRollDice makes the test.
void GameBoardController::RollDiceNow(bool isCountDownEnded) {
    BeginRoll();
    if (!isDice3D) return StartRoutine(RollDice(isCountDownEnded));

    HandOverToDice3D();
    dice3DController->RollDice();
}

void GameBoardController::BeginRoll() {
    isRollingDice = true;
    canRollDice = false;
    canClickPlane = false;
    EndRollCountDown();
    StopBtnDiceImgGrowRotate();
}

void GameBoardController::EndRollCountDown() {
    if (isOnline) gameBoardSFSController->EndWaitingRolDiceCountDown();
}

void GameBoardController::AIAutoRollDice() {
    canRollDice = false;
    StartRoutine(RollDiceWithDelay(kFirstComputerRollDelay));
}

Routine GameBoardController::RollDiceWithDelay(float seconds) {
    // Raised before the wait, so RefreshDice3DObject leaves the dice alone until the roll begins.
    isRollingDice = true;
    co_await Seconds(seconds);
    RollDiceNow(/*isCountDownEnded=*/false);
}

Routine GameBoardController::RollDice(bool isCountDownEnded) {
    isInAction = true;
    PlayDiceRollSF();
    FillRollIndexes();
    PlaceSecondDie();
    ShowBtnDice(true);
    for (const int face : rollIndexes) {
        ShowDiceFace(face);
        // These faces are only for show; SecondDiceRoll draws the one that counts.
        if (HasSecondDie()) secondDiceImg->sprite = DiceSprite(RandomFace());
        co_await Seconds(kFaceTime);
    }
    rolledNumber = WithTestDice(rollIndexes.back());
    // Shown before SecondDiceRoll adds the second die, since the button stands for the first die
    // alone. With 6 and 5 the button shows 6 and rolledNumber becomes 11.
    ShowDiceFace(rolledNumber);
    SecondDiceRoll();
    co_await RolledWithDelay(isCountDownEnded);
}

void GameBoardController::FillRollIndexes() {
    int previous = RandomFace();
    // Each draw is given the face before it, and the last entry becomes the result.
    for (int& face : rollIndexes) face = previous = gameUtil->GetARandomIndex(previous);

    // Except on the hard level, a person's third six gets one chance to be something else.
    const bool isThirdSix = rollIndexes.back() == rules::kDieFaces && rolled6Count == rules::kSixesAllowed;
    if (isThirdSix && gameUtil->difficulty != Difficulty::HARD && IsCurrentPlayerHuman()) {
        // The new draw starts from the next-to-last face, as the replaced one did, so rollIndexes
        // needs at least two entries.
        rollIndexes.back() = gameUtil->GetARandomIndex(rollIndexes[rollIndexes.size() - 2]);
    }
}

void GameBoardController::SecondDiceRoll() {
    secondRolledNumber = HasSecondDie() ? RandomFace() : 0;
    if (secondRolledNumber > 0) secondDiceImg->sprite = DiceSprite(secondRolledNumber);
    rolledNumber += secondRolledNumber;
}

bool GameBoardController::HasSecondDie() const {
    // Only a computer in an offline Cheat game on the classic board throws two dice, so RollDice
    // gives sums above kDieFaces there alone.
    return !isOnline && gameUtil->difficulty == Difficulty::Cheat && mapId == rules::kClassicBoard &&
           !IsCurrentPlayerHuman();
}

int GameBoardController::WithTestDice(int number) const {
    return gameUtil->isDeveloperVersion && testRolledNumber > 0 ? testRolledNumber : number;
}

void GameBoardController::OnTestDiceClicked() {
    // Steps from 0 through kDieFaces and back to 0, which switches the override in WithTestDice
    // off.
    testRolledNumber = (testRolledNumber + 1) % (rules::kDieFaces + 1);
    ImgTestDice->sprite = DiceSprite(testRolledNumber);
}

void GameBoardController::HandOverToDice3D() {
    PlaceDice3D(kInPlay, kDragDiceParking);
    ShowBtnDice(false);
    // Get3DDiceResult brings the title back, unless the top control stands in its place.
    if (!isOnline) imgBoardTitle->SetActive(false);
}

void GameBoardController::Get3DDiceResult(int number) {
    canRollDice = false;
    rolledNumber = WithTestDice(number);
    ShowDiceFace(rolledNumber);
    // Offline with a 3D die the main button is not switched on here, and AfterRolled decides
    // whether it returns.
    if (isOnline || !isDice3D) btnDice->SetActive(true);
    btnDiceTop->SetActive(true);
    if (!isOnline && !ShouldShowTopControl()) imgBoardTitle->SetActive(true);
    StopBtnDiceImgGrowRotate();
    StartRoutine(RolledWithDelay(/*isCountDownEnded=*/false));

    // Only results that arrive while the hint is visible are counted; after kHintedThrows of them
    // RefreshDice3DObject stops showing it.
    if (guiHUD->tutorial3DDice->ActiveSelf()) {
        PrefsUtil::SaveValue(PrefsUtil::Tutorial3DDiceTime,
                             PrefsUtil::GetInt(PrefsUtil::Tutorial3DDiceTime, 0) + 1);
        ShowThrowHint(false);
    }
}

void GameBoardController::rollDice3DAgain() {
    msgRolledAgain->Show();
    if (isMyTurn) {
        OfferRoll();
    } else {
        RollDiceNow(/*isCountDownEnded=*/false);
    }
}

void GameBoardController::RefreshDice3DObject() {
    // A die on its way must not be moved or parked before its result is in.
    if (isRollingDice) return;
    const bool isThrown = isDice3D && dice3DType == Dice3DType::Throw;
    ShowBtnDice(!isThrown);
    // A die for throwing puts dragDice in play, another 3D die puts normalDice there, and with the
    // 2D die both are parked.
    PlaceDice3D(isDice3D && !isThrown ? kInPlay : kNormalDiceParking, isThrown ? kInPlay : kDragDiceParking);
    ShowThrowHint(isThrown && PrefsUtil::GetInt(PrefsUtil::Tutorial3DDiceTime, 0) < kHintedThrows);
    if (!isThrown) return;

    dragDice->Get<DiceDragThrowGrpController>()->ResetDice();
    changeDice3DColor(currentPlayer->colour);
}

void GameBoardController::ShowThrowHint(bool isShown) { guiHUD->tutorial3DDice->SetActive(isShown); }

void GameBoardController::PlaceDice3D(Vec3 tapDieAt, Vec3 throwDiceAt) {
    normalDice->localPosition = tapDieAt;
    dragDice->localPosition = throwDiceAt;
}

void GameBoardController::disableAllDice3DObject() { PlaceDice3D(kNormalDiceParking, kDragDiceParking); }

Routine GameBoardController::disableAllDice3DObjectDelay() {
    co_await NextFrame();
    disableAllDice3DObject();
}

void GameBoardController::changeDice3DColor(MyColour colour) {
    const Colour material = colour == MyColour::RED      ? diceRedMaterial
                            : colour == MyColour::YELLOW ? diceYellowMaterial
                            : colour == MyColour::BLUE   ? diceBlueMaterial
                                                         : diceGreenMaterial;
    const DiceDragThrowGrpController& dice = *dragDice->Get<DiceDragThrowGrpController>();
    dice3DController->SetMaterial(material);
    dice.diceDragThrowController->SetMaterial(material);
    dice.diceDragThrowController2->SetMaterial(material);
}

}  // namespace hangars
