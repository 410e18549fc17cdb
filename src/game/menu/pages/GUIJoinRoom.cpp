/*
 * Carries one attempt at a match from its first delay to the match scene or back to another page.
 * Switching the page on starts a preparation routine, which looks for the old room, asks for the
 * player's records or waits for a rematch opponent's room. The records answer checks the coins and
 * goes on to JoinRoom, and the init message ends the attempt. isJoiningRoom decides whether
 * answers still count, and isConnecting whether Update's clock runs. LeaveFor takes the player to
 * another page and clears what the attempt left behind.
 */
#include "game/menu/pages/GUIJoinRoom.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/menu/RoomRequests.h"
#include "game/menu/pages/GUIFriend.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/pages/GUIRooms.h"
#include "game/online/MainMenuSFSController.h"
#include "game/screens/DialogMessage2.h"
#include "game/screens/GUIGate.h"
#include "game/services/GameUtil.h"
#include "net/Client.h"
#include "rules/Bounds.h"
#include "rules/ServerConstants.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

constexpr const char* kPreparation = "PrepareToJoinRoom";
constexpr float kStartDelay = 0.2F;
constexpr float kBackButtonDelay = 3;
constexpr float kSecondsAllowed = 60;

// A rejoin comes before a rematch. Opponent ids count from 0, so -1 stands for no opponent.
const char* GateMessageKey(const GameUtil& gameUtil) {
    if (gameUtil.isRejoin) return "loading_pre_game";
    return gameUtil.replayOpponentID >= 0 ? "loading" : "matching";
}

}  // namespace

void GUIJoinRoom::ForgetAttempt() {
    GameUtil& gameUtil = GameUtil::GetInstance();
    gameUtil.replayOpponentID = -1;
    gameUtil.isRejoin = false;
}

void GUIJoinRoom::Awake() {
    GUIBase::Awake();
    gamePageType = GamePage::JoinRoom;
}

void GUIJoinRoom::OnEnable() {
    GUIBase::OnEnable();
    // This page can come on without a slide that would take the room list away.
    if (!guiRooms->isSwitchingPage) guiRooms->SetInactive();
    StartJoinRoomProcess();
}

// Called when the page comes on and again from the retry button. Stopping the named routine first
// keeps two preparations from running side by side.
void GUIJoinRoom::StartJoinRoomProcess() {
    isJoiningRoom = true;
    StopRoutine(kPreparation);
    StartRoutine(PrepareToJoinRoom(), kPreparation);
}

Routine GUIJoinRoom::PrepareToJoinRoom() {
    guiGate->SetMessage(ui::Localize(GateMessageKey(*gameUtil)));
    co_await Seconds(kStartDelay);
    // Pressing back or a long pause during the delay clears the flag.
    if (!isJoiningRoom) co_return;

    gameUtil->isOnline = true;
    // CreateRoom and OnRoomJoin tell a rematch by this copy.
    opponentToReplay = gameUtil->replayOpponentID;
    // IsConnected looks at this page's own client, so it has to be fetched before the check below.
    smartFox = gameUtil->smartFox;
    connectionTimeout = kSecondsAllowed;
    if (!IsConnected()) {
        ShowConnectionFailedDialog();
    } else if (gameUtil->isRejoin) {
        CheckRoomExist();
    } else if (gameUtil->gameType != GameType::PlayAgainInvitee) {
        // The invitee of a rematch sends nothing yet. OnPlayAgainRoomInfoReceived makes this call
        // once the opponent's room is known, and the clock starts with it.
        RefreshMyRecords();
    }
    // The button comes 3 seconds after the 0.2 second start delay, so about 3.2 seconds into the
    // attempt.
    co_await ActivateBackButton();
}

Routine GUIJoinRoom::ActivateBackButton() {
    co_await Seconds(kBackButtonDelay);
    // The attempt may have ended during the wait and taken the gate with it.
    if (guiGate->gameObject->ActiveSelf()) guiGate->ShowBackButton();
}

// Time counts only while an answer is awaited. JoinRoom sets it back to zero, so getting into a
// room has the full 60 seconds however long the records took.
void GUIJoinRoom::Update() {
    if (!isConnecting) return;
    connectionTimeUsed += Clock::Get().deltaTime;
    if (connectionTimeUsed > connectionTimeout) FailedToFindAMatch();
}

// Counts the time away against the attempt. With 20 of 60 seconds used, a pause of 40 is added and
// the attempt goes on, while a pause of 41 ends it.
void GUIJoinRoom::OnPausedEvent(float secondsPaused) {
    if (secondsPaused <= connectionTimeout - connectionTimeUsed) {
        connectionTimeUsed += secondsPaused;
        return;
    }
    // Whatever the attempt still has under way, its start among it, stops here: the box offers to begin
    // again.
    isJoiningRoom = false;
    CancelJoinGame(/*resetTimer=*/true);
    ShowConnectionFailedDialog();
}

bool GUIJoinRoom::IsConnected() const { return smartFox && smartFox->IsConnected(); }

bool GUIJoinRoom::IsLoggedIn() const { return IsConnected() && gameUtil->isLoggedIn; }

void GUIJoinRoom::RefreshMyRecords() {
    if (!IsConnected()) return ShowNoInternetConnectionMessage();
    isConnecting = true;
    smartFox->SendExtensionRequest(ServerConstants::GET_MY_RECORD);
}

void GUIJoinRoom::OnExtensionResponse(const net::Event& evt) {
    // An answer to a request sent before the player backed out is dropped here.
    if (!isJoiningRoom) return;
    if (evt.cmd == ServerConstants::GET_MY_RECORD) HandleGetMyRecord(evt.params);
    if (evt.cmd == ServerConstants::INIT_GAME) HandleInitGame(evt.params);
}

void GUIJoinRoom::HandleGetMyRecord(const net::Object& params) {
    if (params.GetBool(ServerKeys::kIsInMaintenance)) {
        isConnecting = false;
        mainMenuSFSController->ShowServerErrorMessage(ui::Localize("server_mainten"),
                                                      /*reconnectOnOk=*/false);
        return LeaveFor(*guiMainMenu, /*isMoveToLeftSide=*/true);
    }

    // If the server sends no amount, the saved one stands in. The bounded result then replaces
    // both the player's coins and the save.
    const std::int64_t coins =
        rules::BoundCoins(params.GetLong(ServerKeys::kServerCoins, gameUtil->GetCoinsFromSave()));
    if (gameUtil->me) gameUtil->me->coins = coins;
    gameUtil->SaveCoins(coins);
    // A friend game may have no group yet and then requires 0 coins. With a group that requires
    // 500, 500 coins go on to JoinRoom and 499 do not.
    if (coins >= (gameUtil->currentRoomGroup ? gameUtil->currentRoomGroup->coinsRequired : 0))
        return JoinRoom();

    // The clock stops while the message waits, or Update could report a timeout on top of it.
    isConnecting = false;
    dialogMessage->Show({.message = "coins_not_enough",
                         .onFirst = [this] { LeaveFor(*guiRooms, /*isMoveToLeftSide=*/false); }});
}

void GUIJoinRoom::HandleInitGame(const net::Object& params) {
    isConnecting = false;
    // The match scene starts from this data, so it is stored before the scene is loaded.
    gameUtil->initGameData = std::make_shared<net::Object>(params);
    UnsubscribeJoinEvents();
    gameUtil->GoToGameBoardScene();
}

void GUIJoinRoom::BtnBackClicked() {
    // Cleared at once and not after the button's delay, so that answers arriving in between are
    // already ignored.
    isJoiningRoom = false;
    StartRoutine(BtnBackClickedCoroutine());
}

Routine GUIJoinRoom::BtnBackClickedCoroutine() {
    co_await Seconds(kButtonDelay);
    CancelJoinGame(/*resetTimer=*/true);
    LeaveFor(*guiRooms, /*isMoveToLeftSide=*/false);
}

// Stops listening for room events. With resetTimer it also stops the clock and leaves the room the
// client is in.
void GUIJoinRoom::CancelJoinGame(bool resetTimer) {
    // Has to be read before the unsubscribing below resets roomJoin_.
    const bool isOnItsWayIn = static_cast<bool>(roomJoin_);
    UnsubscribeJoinEvents();
    UnsubscribeCreationEvents();
    roomFindResult_.Reset();
    if (!resetTimer) return;

    connectionTimeUsed = 0;
    isConnecting = false;
    if (smartFox && smartFox->IsInRoom()) smartFox->LeaveRoom();
    // The join was requested but not answered, so the room could still open after the player gave
    // up. The slot is reused for the handler that deals with this, until the next JoinRoom
    // replaces it.
    if (isOnItsWayIn) roomJoin_ = LeaveRoomOnArrival(*smartFox, GamePage::Friend4X);
}

void GUIJoinRoom::LeaveFor(GUIBase& page, bool isMoveToLeftSide) {
    // A message of this page can be answered after something else has led away from it.
    if (gameUtil->currentGamePage != this) return;
    isJoiningRoom = false;
    Friend.reset();
    ForgetAttempt();
    SwitchPage(page, isMoveToLeftSide);
    guiGate->HideGate(/*isImmediately=*/false);
}

void GUIJoinRoom::FailedToFindAMatch() {
    // Comes first because it stops the clock; with it running, Update would call this again on the
    // next frame.
    CancelJoinGame(/*resetTimer=*/true);
    const GameType type = gameUtil->gameType;
    const bool isWithFriend = type == GameType::FriendInvitor || type == GameType::FriendInvitee;
    GUIBase* origin = isWithFriend ? static_cast<GUIBase*>(guiFriend) : guiRooms;
    // The page is captured by value, since the button is pressed after this function has returned.
    const auto giveUp = [this, origin] { LeaveFor(*origin, /*isMoveToLeftSide=*/false); };
    if (type != GameType::QuickPlay)
        return dialogMessage->Show({.message = "fail_find_match", .onFirst = giveUp});

    const auto retry = [this] {
        mainMenuSFSController->RetryConnection(ReConnectionType::PlayOnlineOnReconnected,
                                               /*forceReconnect=*/true);
    };
    dialogMessage->Show({.message = "fail_find_match_retry",
                         .buttons = {"ok", "cancel"},
                         .onFirst = retry,
                         .onSecond = giveUp});
}

void GUIJoinRoom::ShowConnectionFailedDialog() {
    isConnecting = false;
    const auto retry = [this] {
        // Logged in still, as after a long pause, there would be no login to bring the page back.
        if (gameUtil->IsConnected() && gameUtil->isLoggedIn) return StartJoinRoomProcess();
        // Switched off here, the page runs OnEnable and so a new attempt when it is switched on
        // again.
        SetInactive();
        mainMenuSFSController->RetryConnection(ReConnectionType::PlayOnlineOnReconnected,
                                               /*forceReconnect=*/false);
    };
    dialogMessage->Show(
        {.message = "fail_to_connect", .buttons = {"ok", "cancel"}, .onFirst = retry, .onSecond = [this] {
             LeaveFor(*guiMainMenu, /*isMoveToLeftSide=*/true);
         }});
}

void GUIJoinRoom::ShowNoInternetConnectionMessage() {
    isConnecting = false;
    // Drops the shared client and the login state. This page's own pointer stays until the next
    // preparation fetches it anew.
    gameUtil->smartFox = nullptr;
    gameUtil->isLoggedIn = false;
    dialogMessage->Show(
        {.message = "no_connection", .onFirst = [this] { LeaveFor(*guiRooms, /*isMoveToLeftSide=*/false); }});
}

// Say the player waits for friend 7. A refusal from 7 cancels the attempt, and the notice leads to
// the rooms. One from 9 is ignored while this page is on. With the page off, a refusal is just
// shown as a notice. A null invitee ends the waiting without a notice.
void GUIJoinRoom::FriendPlayInvitationRejected(const net::User* invitee) {
    // The answer may come long after the player has gone on to something else, which it must not disturb.
    const bool isAwaited = Friend && gameObject->ActiveSelf() && (!invitee || invitee->id == Friend->id);
    if (isAwaited) Friend.reset();
    if (!invitee || (!isAwaited && gameObject->ActiveSelf())) return;

    Notice notice{.title = "fd_ivt_play_title", .text = invitee->name, .message = "fd_ivt_rejected"};
    if (isAwaited) {
        CancelJoinGame(/*resetTimer=*/true);
        notice.onFirst = [this] {
            LeaveFor(*guiRooms, /*isMoveToLeftSide=*/false);
            // LeaveFor does nothing if another page has taken over, so the gate is taken down here
            // in either case.
            guiGate->HideGate(/*isImmediately=*/true);
        };
    }
    dialogMessage->Show(notice);
}

void GUIJoinRoom::ShowPublicMessage(const std::string& message) {
    dialogMessage->Show({.title = "attention", .text = message});
}

}  // namespace hangars
