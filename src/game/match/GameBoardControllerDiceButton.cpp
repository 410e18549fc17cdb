// The dice button and what stands around it. Its twin at the top of the screen is kept in step even while it
// is hidden, so that it can be switched on at any moment.
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneSprite.h"
#include "game/match/dialogs/DialogPause.h"
#include "game/services/LocalSaveUtil.h"
#include "rules/Die.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

// Draws the dice button, its twin, the second die, the turning ring, the current player's image
// and the board title. EnableDiceRoll opens a roll: it resets the pictures, starts the ring and
// sets canRollDice. ShowDiceAt does the opposite for a number that is already known. The top
// control and the title exclude each other, and dialogPause->enableDualDice remembers whether the
// control is wanted. SetTopControl has to run before AdjustBoardTitlePosition, which reads the
// control's active state.
constexpr float kLocalButtonScale = 1.4F;
constexpr float kIdleDepth = 9;
constexpr float kRolledDepth = 20;
constexpr float kDimmedAlpha = 0.7F;
constexpr float kButtonXBesideSecondDie = -80;

constexpr const char* kRingTween = "BtnDiceImgGrowRotate";
constexpr float kRingTurnTime = 2;

constexpr const char* kLeanTween = "ImgCurrectPlayer";
constexpr const char* kSwingTween = "ImgCurrectPlayerLoop";
constexpr float kSwingAngle = 20;
constexpr float kLeanTime = 0.5F;
constexpr float kSwingTime = 2;
constexpr float kStraightenTime = 0.1F;

// The title grows and rises with the screen's height by width, between these two shapes.
constexpr float kShortestScreen = 1.5F;
constexpr float kTallestScreen = 1.775F;
constexpr float kLowestTitleY = 450;
constexpr float kHighestTitleY = 495;
constexpr float kGreatestTitleScale = 0.8F;

}  // namespace

std::string GameBoardController::DiceSprite(int face) {
    // Face 0 is the picture of a die not yet rolled, and 3, for example, gives dice_3.
    return face > 0 ? "dice_" + std::to_string(face) : "dice_roll";
}

void GameBoardController::ShowDiceFace(int number) {
    btnDiceImg->sprite = btnDiceTopImg->sprite = DiceSprite(number);
}

void GameBoardController::ShowBtnDice(bool isShown) {
    btnDice->SetActive(isShown);
    btnDiceTop->SetActive(isShown);
}

void GameBoardController::SetDiceDark(bool isDark) {
    btnDiceImg->colour.a = btnDiceTopImg->colour.a = isDark ? kDimmedAlpha : 1;
}

void GameBoardController::ResetBtnDice() {
    ShowDiceFace(0);
    const float scale = isOnline ? 1 : kLocalButtonScale;
    btnDice->localScale = {scale, scale, 1};
    btnDiceTop->localScale = {kLocalButtonScale, kLocalButtonScale, 1};
    btnDice->localPosition.z = btnDiceTop->localPosition.z = kIdleDepth;
}

void GameBoardController::ResetDiceToRoll() {
    ShowBtnDice(true);
    ShowDiceFace(0);
    SetDiceDark(!isMyTurn);
    PlaceSecondDie();
}

void GameBoardController::PlaceSecondDie() {
    if (isOnline) return;
    // The second die is a 2D picture, so it stays hidden with 3D dice. ShowDiceAt later reads from
    // its active state whether a number is a sum.
    const bool isShown = HasSecondDie() && !isDice3D;
    btnDice->localPosition.x = isShown ? kButtonXBesideSecondDie : 0;
    secondDice->SetActive(isShown);
}

void GameBoardController::StopDicePulse() {
    ResetBtnDice();
    ResetDiceToRoll();
}

void GameBoardController::ShowDiceAni() {
    btnDice->localPosition.z = btnDiceTop->localPosition.z = kRolledDepth;
}

void GameBoardController::ShowDiceAt(int number) {
    rolledNumber = number;
    canRollDice = false;
    StopBtnDiceImgGrowRotate();
    ShowDiceAni();

    // Of a roll of two dice only the sum is saved.
    const int second = secondDice->ActiveSelf() ? number / 2 : 0;
    // Half the sum, rounded down, goes to the second die and the rest to the button: 11 becomes 5
    // and 6, and 7 becomes 3 and 4. The pair that was really rolled may have differed.
    if (second > 0) secondDiceImg->sprite = DiceSprite(second);
    // The limit matters when a sum is shown without the second die: a 9 then appears as kDieFaces,
    // while rolledNumber stays 9.
    ShowDiceFace(std::min(number - second, rules::kDieFaces));
}

void GameBoardController::EnableDiceRoll() {
    ResetDiceToRoll();
    StartBtnDiceImgGrowRotate();
    canRollDice = true;
    isRollingDice = false;
}

void GameBoardController::StartBtnDiceImgGrowRotate() {
    // A second start would otherwise add another endless turn to each ring.
    StopBtnDiceImgGrowRotate();
    for (GameObject* ring : {btnDiceImgGrow->gameObject, btnDiceImgGrowTop->gameObject}) {
        ring->SetActive(true);
        tween::Rotate(*ring, -360, kRingTurnTime).SetLoops(Tween::kForever).SetId(kRingTween);
    }
}

void GameBoardController::StopBtnDiceImgGrowRotate() {
    // The two rings are switched together, so the main one answers for both and repeated calls do
    // nothing.
    if (!btnDiceImgGrow->gameObject->ActiveSelf()) return;
    Tweens::Get().Kill(kRingTween);
    for (GameObject* ring : {btnDiceImgGrow->gameObject, btnDiceImgGrowTop->gameObject}) {
        ring->SetActive(false);
        // Killing the tween leaves the ring at whatever angle it had reached.
        ring->localAngle = 0;
    }
}

void GameBoardController::RefreshCurrentPlayerImage() {
    if (!currentPlayer) return;
    imgCurrentPlayerTop->sprite = PlaneSprite(currentPlayer->colour);
    if (imgCurrentPlayer) imgCurrentPlayer->sprite = imgCurrentPlayerTop->sprite;
}

void GameBoardController::startImgCurrentPlayerRotate() {
    if (!imgCurrentPlayer) return;
    GameObject& image = *imgCurrentPlayer->gameObject;
    tween::Rotate(image, kSwingAngle, kLeanTime)
        .Replacing()
        .SetEase(Ease::OutQuad)
        .SetId(kLeanTween)
        .OnComplete([&image] {
            // Begins only when the first lean has reached 20 degrees, so that the yoyo swings
            // evenly between 20 and -20.
            tween::Rotate(image, -kSwingAngle, kSwingTime)
                .SetEase(Ease::InOutQuad)
                .SetLoops(Tween::kForever, LoopType::Yoyo)
                .SetId(kSwingTween);
        });
}

void GameBoardController::stopImgCurrentPlayerRotate() {
    if (!imgCurrentPlayer) return;
    // Nothing is killed by id here; Replacing takes over from the lean or the swing, whichever is
    // running.
    tween::Rotate(*imgCurrentPlayer->gameObject, 0, kStraightenTime).Replacing().SetEase(Ease::OutQuad);
}

// The second control is for people who sit face to face, and needs a tall screen.
void GameBoardController::ShowHideTopControls() {
    const auto people =
        std::count_if(players.begin(), players.end(), [](const auto& p) { return p->isHuman; });
    const bool isWanted = people > 1 && DialogPause::OffersDualDice() &&
                          LocalSaveUtil::GetBool(LocalSaveUtil::EnableDualDice, true);
    dialogPause->enableDualDice = isWanted;
    SetTopControl(isWanted);
}

void GameBoardController::SetTopControl(bool isOn) {
    topControl->SetActive(isOn);
    imgBoardTitle->SetActive(!isOn && !isOnline);
}

bool GameBoardController::ShouldShowTopControl() const { return dialogPause->enableDualDice; }

void GameBoardController::AdjustBoardTitlePosition() {
    if (isOnline || topControl->ActiveSelf()) return imgBoardTitle->SetActive(false);

    const Vec2 screen = Screen::Get().Size();
    const float shape = std::clamp(screen.y / screen.x, kShortestScreen, kTallestScreen);
    // At 1.775 or taller growth is 1, which gives scale 0.8 and height 495. At 1.5 it is 0.725,
    // which is squared and gives a scale of about 0.42 at height 450.
    const float growth = 1 - (kTallestScreen - shape);
    const float scale = kGreatestTitleScale * growth * growth;
    imgBoardTitle->localScale = {scale, scale, 1};
    imgBoardTitle->localPosition.y =
        Lerp(kLowestTitleY, kHighestTitleY, (shape - kShortestScreen) / (kTallestScreen - kShortestScreen));
}

}  // namespace hangars
