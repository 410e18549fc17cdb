// Building a match, the handshake that starts it, and the ways out of one that cannot go on.
#include "game/online/GameBoardSFSController.h"

#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/online/PeerText.h"
#include "game/online/PlayerInfoController.h"
#include "game/online/SmartFoxController.h"
#include "game/screens/DialogMessage2.h"
#include "game/screens/GUIGate.h"
#include "game/services/GameUtil.h"
#include "game/services/PrefsUtil.h"
#include "net/Client.h"
#include "rules/MatchBoard.h"
#include "rules/ServerConstants.h"
#include "ui/Label.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

constexpr int kEvenTakeOffNumbers = 3;
constexpr float kQuarterTurn = 90;
constexpr double kServerHeadStart = 2;  // The server's clock shows this when "sg" goes out.
constexpr const char* kStartWatch = "PlayerLeftBeforeStartGame";
constexpr float kStartWatchSeconds = 10;
constexpr float kGateSlideWait = 0.3F;

// The per-seat lists may be shorter than the list of ids. A missing entry reads as an empty string
// or zero instead of running past the end.
template <class T>
T EntryOf(const std::vector<T>& values, std::size_t index) {
    return index < values.size() ? values[index] : T{};
}

// The prefix is for sending only: OnExtensionResponse matches the bare codes.
std::string StartCommand(std::string_view code) { return ServerConstants::ACT_INIT + std::string(code); }

}  // namespace

void GameBoardSFSController::Awake() { gameUtil = &GameUtil::GetInstance(); }

// A local game only opens the gate. An online one drops the old seats, shuts the gate at once, and
// then rejoins or builds a new match. For a new match the gate opens when OnStartGame accepts the
// start, or earlier if ShowBox has something to tell.
void GameBoardSFSController::Start() {
    if (SmartFoxController* connection = gameUtil->GetSmartFoxController()) {
        connection->RefreshOnlineHandler(nullptr, this);
    }
    RefreshSmartFoxReference();
    isOnline = gameUtil->isOnline;
    gameUtil->rejoinAfterConnectionLost = false;
    if (!isOnline) return guiGate->HideGate(/*isImmediately=*/false);

    isRejoin = gameUtil->isRejoin;
    gameUtil->difficulty = Difficulty::EASY;
    gameUtil->isStackMode = false;
    gameUtil->SetTakeOffNumbers(kEvenTakeOffNumbers);
    gameBoardController->players.clear();  // Those are the seats of the game before.
    lblBetRatio->SetText("");
    guiGate->ShowGate(/*isImmediately=*/true);

    // Taken out of GameUtil, so that a later match cannot start from this one's data. If there is
    // none, the empty object below yields no seats, SeatPlayers refuses them, and the player gets
    // a message box.
    const std::shared_ptr<net::Object> initGameData = std::exchange(gameUtil->initGameData, nullptr);
    if (isRejoin) {
        RejoinGame();
    } else {
        HandleInitGame(initGameData ? *initGameData : net::Object());
    }
}

// This is a shared copy, so it has to be taken again whenever GameUtil gets another client.
// LeaveRoom would otherwise still talk to the old one.
void GameBoardSFSController::RefreshSmartFoxReference() { smartFox = gameUtil->smartFox; }

void GameBoardSFSController::OnExtensionResponse(const net::Event& evt) {
    using Driver = GameBoardSFSController;
    // A new server message needs a row here. A code without one is dropped silently.
    static constexpr std::pair<std::string_view, void (Driver::*)(const net::Object&)> kHandlers[] = {
        {ServerConstants::ROLLED, &Driver::OnActionRelay},
        {ServerConstants::PLANE_SELECTED, &Driver::OnActionRelay},
        {ServerConstants::GAME_ENDED, &Driver::OnActionRelay},
        {ServerConstants::RESIGN, &Driver::OnActionRelay},
        {ServerConstants::RESIGN4X, &Driver::OnActionRelay},
        {ServerConstants::START_GAME, &Driver::OnStartGame},
        {ServerConstants::CAN_START_GAME, &Driver::OnCanStartGame},
        {ServerConstants::PLAYER_LEFT_BEFORE_START, &Driver::OnPlayerLeftBeforeStart},
        {ServerConstants::HELP_TO_PLAY, &Driver::OnHelpToPlay},
        {ServerConstants::STATE_CHANGE, &Driver::OnStateChange},
        {ServerConstants::GET_REJOIN_DATA, &Driver::HandleGetRejoinData},
        {ServerConstants::GET_USER_COUNT, &Driver::OnGetUserCountResponse},
        {ServerConstants::DRAW_REQUEST, &Driver::OnDrawRequest},
        {ServerConstants::DRAW_REPLY, &Driver::OnDrawReply},
        {ServerConstants::SEND_EMOTION, &Driver::OnEmotion},
        {ServerConstants::SEND_DEFINDED_SENTENCE, &Driver::OnDefinedSentence},
        {ServerConstants::SEND_SENTENCE, &Driver::OnSentence},
        {ServerConstants::THROW_ITEM, &Driver::OnThrowItem},
        {ServerConstants::BUY_THROW_ITEM, &Driver::OnBuyThrowItem},
    };

    // ResultShown is let through, because play-again messages arrive after the result.
    if (!isOnline || stage_ == Stage::Leaving) return;
    // These two go first because their handler takes the whole event, while those in the table get
    // only its parameters.
    if (evt.cmd == ServerConstants::PLAYAGAIN_WANT || evt.cmd == ServerConstants::PLAYAGAIN_EXIT) {
        return OnPlayAgainMessage(evt);
    }
    for (const auto& [code, handler] : kHandlers) {
        if (code == evt.cmd) (this->*handler)(evt.params);
    }
}

void GameBoardSFSController::HandleInitGame(const net::Object& initGameData) {
    gameUtil->replayOpponentID = -1;
    // Seating comes first: the steps below rely on MyIndex and the board's seat list. A refused
    // table also returns before the tally changes or anything is saved for a rejoin.
    if (!SeatPlayers(ReadSeats(initGameData))) return FailToStartGame();

    // A running balance, not a count: holding seat 0 adds one, another seat takes one away. Two
    // matches in seat 0 and three elsewhere, from zero, leave -1.
    const int firstPlays = PrefsUtil::GetInt(PrefsUtil::FirstPlayerTimes, 0);
    PrefsUtil::SaveValue(PrefsUtil::FirstPlayerTimes, firstPlays + (gameUtil->MyIndex() == 0 ? 1 : -1));

    StartGameOnline();
    ShowSeatPanels();
    if (gameUtil->isDeveloperVersion) roundRemainToShowDrawResignButtons = 1;
    SaveDataForRejoinOnStartGame();
}

GameBoardSFSController::Seats GameBoardSFSController::ReadSeats(const net::Object& initGameData) {
    Seats seats;
    for (const std::string& id : initGameData.GetStringArray(ServerKeys::kPlayerIds)) {
        // A seat's index is its place in the id list, and the name, photo and version lists are
        // read at that same place. Records and coins are looked up by id instead.
        const std::size_t index = seats.size();
        const auto seat = std::make_shared<Player>(
            static_cast<int>(index), id,
            CleanPeerText(EntryOf(initGameData.GetStringArray(ServerKeys::kNickname), index)),
            EntryOf(initGameData.GetStringArray(ServerKeys::kPhotoId), index),
            EntryOf(initGameData.GetIntArray(ServerKeys::kVersion), index));
        seat->SetGameRecords(initGameData, /*byId=*/true);
        seat->SetCoins(initGameData, /*byId=*/true);
        seats.push_back(seat);
    }
    return seats;
}

bool GameBoardSFSController::SeatPlayers(Seats seats) {
    const int seatCount = IsFourPlayer() ? rules::kColourCount : 2;
    const auto mine = std::find_if(seats.begin(), seats.end(),
                                   [this](const auto& seat) { return seat->id == gameUtil->myId; });
    // Checked before anything is written, so a refusal leaves GameUtil and the board as they were.
    if (std::ssize(seats) != seatCount || mine == seats.end()) return false;

    for (const auto& seat : seats) seat->colour = rules::SeatColour(seat->index, seatCount);
    gameUtil->me = *mine;
    // Both lists and gameUtil->me share the same Player objects, so a change made through one is
    // seen through the others.
    gameUtil->players = gameBoardController->players = std::move(seats);
    return true;
}

void GameBoardSFSController::StartGameOnline() {
    GameBoardController& board = *gameBoardController;
    board.InitGameBoard();
    const bool isFirst = gameUtil->MyIndex() == 0;
    // Only the device in seat 0 asks, so the server gets one request for the match. The others
    // just wait for its answer.
    if (isFirst) RequestStartGame();
    board.readyZoom = isFirst && board.canZoom;

    // The board turns before the planes' angles are set to zero, and SaveInitialPlanes comes after
    // both, so that it finds the planes as they will stand.
    RotateBoard();
    for (const auto& seat : board.players) {
        for (PlaneController* plane : seat->planes) plane->gameObject->SetAngle(0);
    }
    board.SaveInitialPlanes();
    // OnStartGame accepts a start only while this wait is on.
    StartWaitingStartCountDown();
}

// Brings my hangar to the lower left, where red's is.
void GameBoardSFSController::RotateBoard() {
    const MyColour colour = gameUtil->GetMyColour();
    if (colour == MyColour::RED) return;
    // The colour's enum value is the number of quarter turns, so a colour with value 2 turns the
    // board by 180 degrees.
    gameBoardGO->localAngle = static_cast<float>(colour) * kQuarterTurn;
    playerInfoController->RotatePlayerInfo();
    gameBoardController->isBoardRotated = true;
}

void GameBoardSFSController::ShowSeatPanels() {
    PlayerInfoController& panels = *playerInfoController;
    for (const auto& seat : gameBoardController->players) {
        if (IsFourPlayer()) {
            panels.UpdatePlayerInfoDisplayWithIndex(*seat, panels.PositionOf(seat->colour));
        } else {
            // The dereference relies on SeatPlayers, which admits exactly two seats here: seat 0
            // gets seat 1 as its opposite, and seat 1 gets seat 0.
            panels.UpdatePlayerInfoDisplay(*seat, *SeatAt(GetOppositeSidePlayer(seat->index)));
        }
    }
    panels.HideEmptyPlayerInfo(gameBoardController->players);
}

int GameBoardSFSController::GetOppositeSidePlayer(int playerIndex) const {
    // Every index but 0 is answered with 0. A lone seat 0 is its own opposite.
    return playerIndex == 0 && SeatAt(1) ? 1 : 0;
}

void GameBoardSFSController::RequestStartGame() {
    // Without a room group the request still carries all three fields, as "N", "O" and 0.
    const RoomGroup* group = gameUtil->currentRoomGroup.get();
    SendToServer(StartCommand(ServerConstants::START_GAME),
                 net::Object()
                     .PutString(ServerKeys::kRoomGroupName, group ? group->serverName : "N")
                     .PutString(ServerKeys::kRoomGroupType, group ? group->roomGroupType : "O")
                     .PutInt(ServerKeys::kRoomGroupBase, group ? group->coinsBase : 0));
}

void GameBoardSFSController::OnStartGame(const net::Object& params) {
    // A first seat that is not at the table is no start, and the wait for one runs out.
    if (countDownType != CountDownType::WaitingStart || !SeatAt(params.GetInt(ServerConstants::PLAYER_INDEX)))
        return;
    // The match began before this message arrived. With a head start of 2, a start received at 100
    // is dated 98.
    gameStartTime = LocalNow() - kServerHeadStart;
    // This also makes a repeated start message harmless, since the check above then fails.
    FinishWaitToStartCountDown();
    // Nobody has acted yet, so this switch must not count as an action.
    gameBoardController->SwitchPlayer(params.GetInt(ServerConstants::PLAYER_INDEX), /*countAction=*/false);
    guiGate->HideGate(/*isImmediately=*/false);
    TellServerICanStartGame();
}

void GameBoardSFSController::TellServerICanStartGame() {
    SendToServer(StartCommand(ServerConstants::CAN_START_GAME));
    // The server's CAN_START_GAME cancels this by name. If ten seconds pass without it, the match
    // is given up.
    Invoke(kStartWatch, kStartWatchSeconds, [this] { PlayerLeftBeforeStartGame(); });
}

void GameBoardSFSController::OnCanStartGame(const net::Object& /*params*/) { CancelInvoke(kStartWatch); }

void GameBoardSFSController::OnPlayerLeftBeforeStart(const net::Object& /*params*/) {
    if (stage_ != Stage::Playing) return;
    // Here the server itself has called the match off, so there is nothing to come back to.
    // PlayerLeftBeforeStartGame, which only infers it from silence, keeps the data.
    gameUtil->CleanRejoinData();
    QuitGameOnPlayerLeftBeforeStart();
}

// The silence may be my own connection's while the match goes on for its stake, so the way back stays open.
void GameBoardSFSController::PlayerLeftBeforeStartGame() {
    // Sent before quitting, because QuitWithMessage leaves the room.
    SendToServer(StartCommand(ServerConstants::PLAYER_LEFT_BEFORE_START));
    QuitGameOnPlayerLeftBeforeStart();
}

void GameBoardSFSController::QuitGameOnPlayerLeftBeforeStart() { QuitWithMessage("left_before_start_game"); }

void GameBoardSFSController::FailToStartGame() {
    StopPlaying(Stage::Leaving);
    // StopPlaying sets Paused for a match being left, so Ended has to be set after it.
    gameBoardController->status = GameStatus::Ended;
    // The room is left only once the box is answered, whereas QuitWithMessage leaves it before
    // showing its box.
    ShowBox({.message = "network_error", .onFirst = [this] {
                 LeaveRoom();
                 gameUtil->GoToMainMenuScene();
             }});
}

void GameBoardSFSController::QuitWithMessage(std::string messageKey) {
    StopPlaying(Stage::Leaving);
    gameBoardController->status = GameStatus::Ended;
    LeaveRoom();
    gameUtil->targetMainMenuScenePage = GamePage::MainMenu;
    ShowBox(
        {.message = std::move(messageKey), .onFirst = [this] { StartRoutine(GoToMainMenuBehindGate()); }});
}

// The gate would hide the box.
void GameBoardSFSController::ShowBox(const Notice& notice) {
    guiGate->HideGate(/*isImmediately=*/true);
    dialogMessage->Show(notice);
}

// The common end of play for leaving and for showing a result. Relays still queued are thrown
// away, and once the stage is no longer Playing, PlayMissingActions starts no further replay.
void GameBoardSFSController::StopPlaying(Stage next) {
    stage_ = next;
    gameBoardController->status = next == Stage::Leaving ? GameStatus::Paused : GameStatus::Ended;
    countDownType = CountDownType::None;
    actionQueue.clear();
    // This includes the start watch, which could otherwise quit a match that has already been
    // stopped.
    CancelAllInvokes();
    StopRoutine(kReplayRoutine);
    StopRoutine(kPingRoutine);
    HideWaitingSigns();
    ResetTimers();
    playerInfoController->HidePlayerInfo();
}

Routine GameBoardSFSController::GoToMainMenuBehindGate() {
    guiGate->ShowGate(/*isImmediately=*/false);
    // Gives the gate time to slide shut before the scene changes.
    co_await Seconds(kGateSlideWait);
    gameUtil->GoToMainMenuScene();
}

void GameBoardSFSController::LeaveRoom() {
    if (smartFox) smartFox->LeaveRoom();
}

bool GameBoardSFSController::IsFourPlayer() const {
    // With no room group the match counts as one for two, which decides the seats SeatPlayers
    // demands and the panels shown.
    return gameUtil->currentRoomGroup && gameUtil->currentRoomGroup->playerRequired == rules::kColourCount;
}

bool GameBoardSFSController::IsRatioZone() const {
    return gameUtil->currentRoomGroup && gameUtil->currentRoomGroup->IsRatioZone();
}

// Message handlers pass indices straight from the server, so a negative or too large one gives
// null, and callers have to test for it. The seat list keeps ownership, so the pointer should not
// be held after the list is replaced.
Player* GameBoardSFSController::SeatAt(int index) const {
    const Seats& seats = gameBoardController->players;
    return index >= 0 && index < std::ssize(seats) ? seats[index].get() : nullptr;
}

}  // namespace hangars
