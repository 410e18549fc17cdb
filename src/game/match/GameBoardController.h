#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Required.h"
#include "engine/Scene.h"
#include "game/match/BoardView.h"
#include "game/match/LocalAction.h"
#include "game/match/MatchEnums.h"
#include "game/screens/GUIBase.h"
#include "game/services/AudioUtil.h"
#include "rules/MyColour.h"

namespace hangars {

namespace ui {
class Sprite;
}

class AudioSource;
class DialogEndGame;
class DialogMessage2;
class DialogPause;
class Dice3DController;
class GameBoardMessageController;
class GameBoardSFSController;
class GUIGate;
class GUIHUD;
class MapBase;
class PlaneController;
class PlaneExplodeController;
class Player;
class SpriteRenderer;

// The match screen: it sets up the board, applies the roll rules, hands moves to the planes and passes the
// turn. It plays a local game by itself; in an online match it reports this device's actions to the match
// driver and plays what the server relays. The GameBoard scene owns it.
//
// Each group of operations below has a source file of its own.
class GameBoardController final : public GUIBase, public BoardView {
public:
    using Seats = std::vector<std::shared_ptr<Player>>;

    // Indices into soundEffects.
    static constexpr int SF_Move = 0;
    static constexpr int SF_RollDice = 1;
    static constexpr int SF_Rolled6 = 2;
    static constexpr int SF_Rolled6x3 = 3;
    static constexpr int SF_Crashed = 4;
    static constexpr int SF_TakeOff = 5;
    static constexpr int SF_Jump4 = 6;
    static constexpr int SF_FlyAcross = 7;
    static constexpr int SF_WinFlyHome = 8;

    // Set by the scene: the board.
    Required<GameObject> gameBoard{this, "gameBoard"};  // The parent of the planes.
    Required<SpriteRenderer> imgMap{this, "imgMap"};
    Required<Camera> particleCamera{this, "particleCamera"};
    std::array<Template, 4> planePrefabs;  // By colour.
    Template bomberLandPrefab;
    std::array<GameObject*, 4> imgPlaneGlowList{};  // By plane.
    std::array<GameObject*, 4> ExitIcons{};         // By seat.
    Required<PlaneExplodeController> planeExplode{this, "planeExplode"};
    std::vector<SoundClip> soundEffects;
    Required<AudioSource> audioSource{this, "audioSource"};

    // The dice button, which the HUD points at its local or online set, and its twin at the top.
    GameObject* btnDice = nullptr;
    ui::Sprite* btnDiceImg = nullptr;
    ui::Sprite* btnDiceImgGrow = nullptr;
    ui::Sprite* imgCurrentPlayer = nullptr;
    Required<GameObject> btnDiceTop{this, "btnDiceTop"};
    Required<ui::Sprite> btnDiceTopImg{this, "btnDiceTopImg"};
    Required<ui::Sprite> btnDiceImgGrowTop{this, "btnDiceImgGrowTop"};
    Required<ui::Sprite> imgCurrentPlayerTop{this, "imgCurrentPlayerTop"};
    Required<GameObject> secondDice{this, "secondDice"};
    Required<ui::Sprite> secondDiceImg{this, "secondDiceImg"};
    Required<GameObject> topControl{this, "topControl"};
    Required<GameObject> imgBoardTitle{this, "imgBoardTitle"};
    Required<GameObject> testing{this, "testing"};
    Required<ui::Sprite> ImgTestDice{this, "ImgTestDice"};

    // The 3D dice.
    Required<Camera> Camera3D{this, "Camera3D"};
    Required<Dice3DController> dice3DController{this, "dice3DController"};
    Required<GameObject> normalDice{this, "normalDice"};
    Required<GameObject> dragDice{this, "dragDice"};  // Carries the DiceDragThrowGrpController.
    Colour diceRedMaterial;
    Colour diceYellowMaterial;
    Colour diceBlueMaterial;
    Colour diceGreenMaterial;

    // Banners, dialogs and the online driver.
    Required<GameBoardMessageController> msgBonusRoll{this, "msgBonusRoll"};
    Required<GameBoardMessageController> msgRolled6x3{this, "msgRolled6x3"};
    Required<GameBoardMessageController> msgRolledAgain{this, "msgRolledAgain"};
    Required<GUIHUD> guiHUD{this, "guiHUD"};
    Required<DialogPause> dialogPause{this, "dialogPause"};
    Required<DialogEndGame> dialogEndGame{this, "dialogEndGame"};
    Required<DialogMessage2> dialogMessage{this, "dialogMessage"};
    Required<GUIGate> guiGate{this, "guiGate"};
    Required<GameObject> dialogParent{this, "dialogParent"};  // Of the toasts.
    Required<GameBoardSFSController> gameBoardSFSController{this, "gameBoardSFSController"};

    // The match.
    GameStatus status = GameStatus::Playing;
    bool isOnline = false;
    std::unique_ptr<MapBase> map;
    int mapId = 0;
    Seats players;          // In turn order.
    Seats finishedPlayers;  // In finishing order.
    Player* currentPlayer = nullptr;
    int currentPlayerIndex = 0;
    int targetPlayerIndex = -1;  // The next seat, as the server names it.

    // The turn. Its phase is the combination of these flags.
    bool isMyTurn = true;  // Online: the seat is this device's. Local: a person has it.
    bool isThisRoundRollDice = false;
    bool canRollDice = false;
    bool isRollingDice = false;  // From the start of a roll until a person may roll again.
    bool canClickPlane = false;
    bool isMoving = false;
    bool isInAction = false;  // The online driver queues relays while this is set.
    bool gotRollBonus = false;
    // The server has let the seat of a third six keep the turn.
    bool movesAfterPenalty = false;
    int rolledNumber = 0;
    int secondRolledNumber = 0;
    int rolled6Count = 0;
    int stepsToAdd = 0;  // Walked since the last action was saved.
    LocalAction lastLocalGameAction;
    PlaneController* planeController = nullptr;  // Of the last move.

    // Settings.
    bool isDice3D = false;
    Dice3DType dice3DType = Dice3DType::Throw;
    bool isSelfAutoRollDice = false;
    bool canShake = true;
    bool readyZoom = false;
    bool isBoardRotated = false;

    // Raised in a local game once all that a roll caused is over, with the plane that was moved, if any.
    Event<const PlaneController*> rollPlayed;

    GameBoardController();
    ~GameBoardController() override;

    // Setting up and leaving.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void InitGameBoard();
    void BtnInGameSettingsClicked();
    void BackToGame() { status = GameStatus::Playing; }
    void CleanGame() { status = GameStatus::Ended; }
    void GoToMainMenuSceneWithGate();
    void HideBannerAds();
    void DisplayBannerAds();
    void ShowQuickMessageDialog(const std::string& text);
    void PlaySoundEffect(int id);
    void PlayerEndGameSoundEffect(bool isWon);
    void PlayWinSoundEffect() { PlayerEndGameSoundEffect(true); }
    void PlayExplodeAnimation(float x, float y);
    MyColour GetClickedHomeAreaColour(std::string_view name) const;
    void SwitchPageForGameBoard(GameObject& page);
    void BtnMissileClicked();
    // Hooks for a scene's controls and animations, with no effect.
    void PulseDice(float /*seconds*/) {}
    void AnimateDice() {}
    void FireMissile() {}

    // Roll rules.
    void Rolled(bool isCountDownEnded);
    void Rolled(int number, bool isCountDownEnded);
    void RolledSix();
    // With no plane to send home, the turn passes a second later. A seat that keeps the turn moves once its
    // planes are home.
    void Rolled3Six(bool keepsTurn = false);
    void AfterRolled(bool mayChoosePlane);
    void HelpToRoll(Player& player);

    // Turns.
    void SwitchPlayer(int playerIndex, bool countAction);
    void RefreshCurrentPlayer(int playerIndex);
    void CheckCurrentPlayer(int playerIndex);
    void RemoveCurrentPlayer();
    void RefreshIsMyTurn();
    bool IsCurrentPlayerHuman() const;
    bool IsNextPlayerAI() const;
    int GetNextPlayerIndexFor2PMode() const { return (currentPlayerIndex + 1) % 2; }
    int GetOpponentIndexFor2PMode() const;

    // Dice.
    void TryToRollDice();
    void TryToDragRollDice(float degree);
    void RollDiceNow(bool isCountDownEnded);
    void AIAutoRollDice();
    void autoRollDiceAgain() { RollDiceNow(false); }
    void PulseDiceWithDelay(float /*seconds*/) { canRollDice = true; }
    void Get3DDiceResult(int number);
    void rollDice3DAgain();
    void RefreshDice3DObject();
    void disableAllDice3DObject();
    Routine disableAllDice3DObjectDelay();
    void changeDice3DColor(MyColour colour);
    void OnTestDiceClicked();

    // The dice button and what stands around it.
    void ResetDiceToRoll();
    // Shows a roll that has been made, so the button no longer offers one.
    void ShowDiceAt(int number);
    void EnableDiceRoll();
    void PlayDiceRollSF() { PlaySoundEffect(SF_RollDice); }
    void StartBtnDiceImgGrowRotate();
    void StopBtnDiceImgGrowRotate();
    void SetTopControl(bool isOn);
    bool ShouldShowTopControl() const;
    void startImgCurrentPlayerRotate();
    void stopImgCurrentPlayerRotate();

    // Choosing and moving a plane.
    void PlaneClicked(GameObject& object);
    void AutoMovePlane(bool isCountDownEnded);
    void AutoMovePlaneWithDelay();
    void AISubstituteToMove();
    void HelpToMovePlane(Player& player);
    void MovePlaneSpecified(int planeIndex, int number, bool gotBonusRoll, int nextPlayerIndex);
    void SetCurrenPlane(GameObject* plane) { currentPlane = plane; }

    // Finishing.
    void PlaneMovementEnded();
    bool IsGameEnded() const;
    void ContinueGameAfterAPlayerFinished();
    void SetWinnerFor2PMode(int winnerIndex);

    // Saving and restoring.
    void SaveInitialPlanes();
    void UpdatePlanePositionSaveData();
    void RestorePlanes();

    // Touch and camera.
    void StartToZoomOut();
    void ZoomToCurrentPlayer();

private:
    static constexpr float kZoomOutWait = 0.5F;
    // The danger zone's board is smaller, and the camera shows it that much larger.
    static constexpr float kSmallBoardEnlargement = 1.3F;

    // Setting up.
    void FirstInit();
    void StartGame();
    bool IsContinuedGame() const;
    void InitGameCommonThings();
    void ShowAds();
    void InitMap();
    void ShowBoardPicture();
    void InitBomberLand();
    void InitPlayers();
    bool IsPauseDialogShown() const;
    bool HidePlayerCardForBackKey();
    Routine GoToMainMenuSceneWithDelay();

    // Roll rules.
    Routine RolledWithDelay(bool isCountDownEnded);
    bool IsRollOvertaken() const;
    void SetRolled6Count(int count);
    void CelebrateSix();
    bool HasPlaneOnTheWay() const;

    // Turns.
    void BeginFirstTurn();
    void OfferRoll();
    Routine ContinueGameWithDelay();
    void ContinueGame();
    Routine SwitchPlayerWithDelay(bool countAction);
    Routine PlayerSwitchedWithDelay(float seconds);
    void PlayerSwitched();
    void CompleteAction();
    void AnnounceTurnOnline(bool countAction);
    int NextUnfinishedIndex() const;
    bool IsCurrentPlayerMe() const;

    // Dice.
    void BeginRoll();
    Routine RollDiceWithDelay(float seconds);
    Routine RollDice(bool isCountDownEnded);
    void FillRollIndexes();
    void SecondDiceRoll();
    bool HasSecondDie() const;
    int WithTestDice(int number) const;
    void HandOverToDice3D();
    void PlaceDice3D(Vec3 tapDieAt, Vec3 throwDiceAt);
    void ShowThrowHint(bool isShown);
    void EndRollCountDown();

    // The dice button.
    static std::string DiceSprite(int face);  // The idle face for 0.
    void ResetBtnDice();
    void StopDicePulse();
    void ShowDiceAni();
    void ShowDiceFace(int number);
    void ShowBtnDice(bool isShown);
    void SetDiceDark(bool isDark);
    void PlaceSecondDie();
    void RefreshCurrentPlayerImage();
    void ShowHideTopControls();
    void AdjustBoardTitlePosition();

    // Choosing and moving a plane.
    void ShowPlaneGlows();
    void FlashPlaneGlows(GameObject& glow);
    void StopPlaneGlows();
    void EndPlaneChoice();
    Routine TryToMovePlane(PlaneController* tapped);
    PlaneController& LeaderOf(PlaneController& plane) const;
    Routine MovePlaneWithDelay(float seconds, bool isCountDownEnded);
    void MovePlane(bool isCountDownEnded);

    // Finishing.
    void CurrentPlayerFinished();
    void AddToFinishedPlayer(const std::shared_ptr<Player>& player);
    void EndGame();
    void OnlineGameEnded(bool myTurn);
    void ShowResult(bool isGameFinished);

    // Saving and restoring.
    void SaveInitialBoardForLocalGame();
    void SaveRanks();
    void SetLocalRolledActionStr(int number, bool switchPlayer, bool rolled3Six);
    void SetMovePlaneLocalAction();
    void SaveLastLocalGameAction();
    void UpdatePlaneStatusSaveData();
    void RestoreLocalGame();
    void RestoreSettings();
    void RestoreSeats();
    bool AreSeatsPlayable() const;
    bool CanTakeUp(const LocalAction& action) const;
    void RefuseSave();
    void RestoreLastLocalAction();

    // Touch and camera.
    Player* ViewingPlayer() const override { return currentPlayer; }
    void GlideCameraTo(Vec2 target) override;
    void SetInGameCam3DPosAndSize(Camera& camera);
    void SetInGame3DDiceCameraSize();
    void ResetCamera();
    void AdjustGameBoardPosition();
    void CheckTouch();
    bool IsBoardCovered() const;
    void CheckGameObjectHit(GameObject& objectHit);
    void PinchZoom();
    void DoubleTapped(Vec2 boardPoint);
    bool IsZoomedIn() const;
    Routine ZoomTo(float targetScale);
    void StartZoom(Routine zoom);
    void AutoTranslateCamera();
    void TranslateCamera(Vec3 target, float seconds, bool isWorldPosition);

    bool hasInitedThings = false;
    GameObject* currentPlane = nullptr;  // Chosen for the move.
    std::array<int, 9> rollIndexes{};    // The faces that a 2D roll flicks through.
    int testRolledNumber = 0;
    bool isBackKeyTaken_ = false;
};

}  // namespace hangars
