// Setting up a match, and what surrounds it: pause, adverts, sounds and the way back to the menu.
#include "game/match/GameBoardController.h"

#include "engine/Clock.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "game/entity/BomberLand.h"
#include "game/entity/MapBase.h"
#include "game/entity/MatchRecord.h"
#include "game/entity/Player.h"
#include "game/match/GUIHUD.h"
#include "game/match/dialogs/DialogPause.h"
#include "game/match/dialogs/QuickDialogController.h"
#include "game/match/effects/PlaneExplodeController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "game/screens/DialogUtil.h"
#include "game/screens/GUIGate.h"
#include "game/services/AdsUtil.h"
#include "game/services/AudioUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr float kBannerDelay = 2;
constexpr float kInterstitialCacheDelay = 5;
constexpr float kPageSlideTime = 0.3F;

constexpr std::array<std::string_view, rules::kColourCount> kHomeAreaNames = {
    "BtnPlayerInfoRed", "BtnPlayerInfoYellow", "BtnPlayerInfoBlue", "BtnPlayerInfoGreen"};

// Two seats that face each other on the plus-shaped board have a picture with only their own arms.
std::string_view TwoSeatSuffix(const GameBoardController::Seats& seats) {
    if (seats.size() != 2) return "";
    const std::pair<MyColour, MyColour> colours = std::minmax(seats[0]->colour, seats[1]->colour);
    if (colours == std::pair(MyColour::RED, MyColour::BLUE)) return "_rnb";
    if (colours == std::pair(MyColour::YELLOW, MyColour::GREEN)) return "_yng";
    return "";
}

}  // namespace

GameBoardController::GameBoardController() : BoardView(static_cast<Component&>(*this)) {}
GameBoardController::~GameBoardController() = default;

void GameBoardController::Awake() {
    GUIBase::Awake();
    gamePageType = GamePage::GameBoard;
}

void GameBoardController::Start() {
    status = GameStatus::Ended;
    isOnline = gameUtil->isOnline;
    FirstInit();
    gameUtil->needUpdatePlaneSavedState = false;
    gameUtil->planesFlyingCount = 0;
    autoZoomOut = true;
    AdjustGameBoardPosition();
    AdjustBoardTitlePosition();
    canShake = LocalSaveUtil::GetBool(LocalSaveUtil::CanShake, true);
    StartGame();
    for (GameObject* icon : ExitIcons) icon->SetActive(false);
}

// A seat can finish behind the gate, and its dialog must not leave the next scene standing still.
void GameBoardController::OnDestroy() { Clock::Get().timeScale = 1; }

void GameBoardController::FirstInit() {
    if (hasInitedThings) return;
    hasInitedThings = true;
    players = gameUtil->players;
    SetInGameCam3DPosAndSize(*mainCamera);
    SetInGameCam3DPosAndSize(*particleCamera);
    SetInGame3DDiceCameraSize();
    guiHUD->SetUI(isOnline);
    testing->SetActive(gameUtil->isDeveloperVersion);
}

void GameBoardController::StartGame() {
    InitGameCommonThings();
    if (isOnline) return;  // The match driver sets up the board once it has the seats.

    isDice3D = LocalSaveUtil::GetBool(LocalSaveUtil::IS3DDice, false);
    InitGameBoard();
    if (IsContinuedGame()) return;

    SaveInitialBoardForLocalGame();
    SaveInitialPlanes();
    ShowHideTopControls();
    BeginFirstTurn();
}

bool GameBoardController::IsContinuedGame() const {
    return !isOnline && gameUtil->gameType == GameType::LocalRestore;
}

void GameBoardController::InitGameCommonThings() {
    audioUtil->StopBackgroundMusic(audioSource);
    canRollDice = false;
    canClickPlane = false;
    ShowAds();
    status = GameStatus::Playing;
    InitMap();
    ResetCamera();
    ShowBoardPicture();
    ResetBtnDice();
    disableAllDice3DObject();
}

void GameBoardController::ShowAds() {
    if (!AdsUtil::GetInstance().displayAds) return;
    Invoke("DisplayAds", kBannerDelay, [this] { DisplayBannerAds(); });
    if (isOnline && gameUtil->isRejoin) return;
    Log("-- CacheOrDisplayInterstitial");
    Invoke("CacheOrDisplayInterstitial", kInterstitialCacheDelay,
           [] { AdsUtil::GetInstance().CacheInterstitial(); });
}

void GameBoardController::InitMap() {
    map = MapBase::Create(isOnline ? OnlineSaveUtil::GetInt(OnlineSaveUtil::MapID, 0)
                                   : LocalSaveUtil::GetInt(LocalSaveUtil::MapID, 0));
    mapId = map->mapIndex;
}

void GameBoardController::ShowBoardPicture() {
    std::string picture = fmt::format("_Map/map_{}", mapId);
    if (mapId == rules::kDangerZoneBoard) picture += TwoSeatSuffix(players);
    if (!map->bomberLands.empty()) picture += "_dz";
    imgMap->sprite = std::move(picture);
    imgMap->atRest = mapId == rules::kDangerZoneBoard ? kSmallBoardEnlargement : 1;
}

void GameBoardController::InitGameBoard() {
    gameUtil->isDangerZoneEnable = LocalSaveUtil::GetBool(
        LocalSaveUtil::GetMapSaveString(LocalSaveUtil::EnabledDangerZone, mapId), false);
    map->InitLands();
    InitBomberLand();
    ShowBoardPicture();  // Now that the board knows whether it has its danger zone.
    finishedPlayers.clear();

    if (isOnline) {
        // The saved statistics belong to a local game that may yet be continued.
        gameUtil->matchRecord = std::make_shared<MatchRecord>();
    } else {
        gameUtil->difficulty = static_cast<Difficulty>(LocalSaveUtil::GetInt(LocalSaveUtil::Difficulty, 0));
        gameUtil->matchRecord = std::make_shared<MatchRecord>(IsContinuedGame());
    }
    if (IsContinuedGame()) {
        RestoreLocalGame();
    } else {
        InitPlayers();
    }
}

void GameBoardController::InitBomberLand() {
    for (const auto& bomb : map->bomberLands) {
        const Land& land = *map->GetLandAt(bomb->landID);
        GameObject& marker = Scene::Get().Instantiate(bomberLandPrefab, *gameBoard);
        marker.localPosition = {land.x, land.y, marker.localPosition.z};
        bomb->counter = LocalSaveUtil::GetInt(LocalSaveUtil::DangerZoneProgress, 0);
        Log("Counter: {}", bomb->counter);
        bomb->AssignDisplay(marker);
    }
}

void GameBoardController::InitPlayers() {
    if (players.empty()) return;
    for (const auto& player : players)
        player->CreatePlanes(this, *map, planePrefabs, /*isNew=*/true, isOnline);
    RefreshCurrentPlayer(0);
}

void GameBoardController::Update() {
    // The back key closes the pause dialog on its way down, and must not open it again on its way up.
    if (Input::Get().KeyPressed(Key::Escape)) isBackKeyTaken_ = IsPauseDialogShown();
    // A pinch that is cut short, by the end of the turn or by a dialog, must not leave its cover up.
    if (Input::Get().touches.size() < 2) invisibleBox->gameObject->SetActive(false);
    if (status != GameStatus::Playing) return;

    if (BackKeyReleased()) {
        if (!isBackKeyTaken_ && !HidePlayerCardForBackKey()) BtnInGameSettingsClicked();
    } else if (IsCurrentPlayerHuman()) {
        CheckTouch();
    }
}

// Not its isDisplaying, which stays set when another dialog takes its place.
bool GameBoardController::IsPauseDialogShown() const { return dialogPause->gameObject->ActiveSelf(); }

// A card that is up takes the back key for itself, so that one press does one thing.
bool GameBoardController::HidePlayerCardForBackKey() {
    return isOnline && gameBoardSFSController->playerInfoController->HidePlayerInfoForBackKey();
}

void GameBoardController::BtnInGameSettingsClicked() {
    // In the place of the network-delay dialog, it would call off the reconnect.
    if (DialogUtil::GetInstance().IsDialogOpen() || status != GameStatus::Playing) return;
    PlayClick();
    if (!isOnline) status = GameStatus::Paused;
    dialogPause->ShowDialog(/*_immediately=*/true);
}

void GameBoardController::GoToMainMenuSceneWithGate() {
    gameUtil->showGate = true;
    guiGate->ShowGate(/*isImmediately=*/false);
    guiGate->SetMessage(ui::Localize("loading"));
    StartRoutine(GoToMainMenuSceneWithDelay());
}

Routine GameBoardController::GoToMainMenuSceneWithDelay() {
    co_await RealSeconds(GUIGate::kSecondsToClose);
    gameUtil->GoToMainMenuScene();
}

void GameBoardController::HideBannerAds() { AdsUtil::GetInstance().HideBannerAds(); }

void GameBoardController::DisplayBannerAds() { AdsUtil::GetInstance().DisplayBannerAds(); }

void GameBoardController::ShowQuickMessageDialog(const std::string& text) {
    Scene& scene = Scene::Get();
    if (const Template* toast = scene.FindTemplate("QuickDialog")) {
        scene.Instantiate(*toast, *dialogParent).Get<QuickDialogController>()->SetText(text);
    }
}

void GameBoardController::PlaySoundEffect(int id) {
    if (gameUtil->isRejoin || id < 0 || id >= std::ssize(soundEffects)) return;
    audioUtil->PlaySoundEffect(soundEffects[id]);
}

void GameBoardController::PlayerEndGameSoundEffect(bool isWon) {
    audioUtil->PlaySoundEffect(isWon ? "Won" : "Lost");
}

void GameBoardController::PlayExplodeAnimation(float x, float y) { planeExplode->Play(x, y); }

MyColour GameBoardController::GetClickedHomeAreaColour(std::string_view name) const {
    for (const MyColour colour : rules::kColours) {
        if (name == kHomeAreaNames[static_cast<int>(colour)] && colour != gameUtil->GetMyColour() &&
            gameUtil->HasPlayerOfColour(colour)) {
            return colour;
        }
    }
    return MyColour::NONE;
}

void GameBoardController::SwitchPageForGameBoard(GameObject& page) {
    page.SetActive(true);
    page.localPosition.x = -kSlideDistance;
    tween::To(page, page.localPosition.x, 0, kPageSlideTime);
}

void GameBoardController::BtnMissileClicked() { Log("let's fire"); }

}  // namespace hangars
