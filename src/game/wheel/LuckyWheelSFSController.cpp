/*
 * Runs the lucky wheel's talk with the game server: it joins the wheel's room, takes in the prizes
 * and requests spins. A spin is sent with a token and repeated when the wheel's wait runs out; the
 * first reply that belongs to the wait turns the wheel and credits the prize. Counters of requests
 * and replies tell late answers from current ones. The player sees each stage as a status on
 * UILuckyWheelScene.
 */
#include "game/wheel/LuckyWheelSFSController.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/entity/Player.h"
#include "game/online/SmartFoxController.h"
#include "game/services/GameUtil.h"
#include "game/services/MiniGameUtil.h"
#include "game/wheel/UILuckyWheelScene.h"
#include "game/wheel/UIManager.h"
#include "game/wheel/UISpinningWheel.h"
#include "net/Client.h"
#include "platform/Platform.h"
#include "rules/Bounds.h"
#include "rules/ServerConstants.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

// With the first request, a spin is sent at most three times.
constexpr int kResends = 2;
constexpr int kNoPrize = -1;

struct Prizes {
    std::vector<Reward> list;
    int spinsPerDay = 0;
};

std::string Command(const char* code) { return std::string(ServerConstants::ACT_LUCKY_WHEEL) + code; }

UISpinningWheel* Wheel() { return UIManager::UIInstance<UISpinningWheel>(); }

void EndWait() {
    if (UISpinningWheel* wheel = Wheel()) wheel->StartWaitingResponseWithToken("");
}

}  // namespace

LuckyWheelSFSController* LuckyWheelSFSController::Find() {
    return Scene::Get().FindComponent<LuckyWheelSFSController>(kObjectName);
}

// The prizes are kept in a service and not in this component, so they do not go away with the
// scene.
std::vector<Reward>& LuckyWheelSFSController::RewardList() { return Service<Prizes>().list; }

int LuckyWheelSFSController::SpinsPerDay() { return Service<Prizes>().spinsPerDay; }

void LuckyWheelSFSController::Start() {
    MiniGamesSFSBaseController::Start();
    miniGameUtil->currentMiniGameType = MiniGameType::LuckyWheel;
    JoinRoom();
}

void LuckyWheelSFSController::JoinRoom() {
    // Returns before subscribing, so a failed start leaves no handlers behind.
    if (!gameUtil->IsConnected() || !gameUtil->HasInternetConnection() || !gameUtil->isLoggedIn) {
        ShowNoInternetConnectionMessage();
        if (smartFoxController) smartFoxController->RetryConnection(/*forceReconnect=*/false);
        return;
    }
    // Both subscriptions are made before the join request, so that its reply cannot be missed.
    roomJoin_ = smartFox->Subscribe(net::EventType::RoomJoin, [this](const auto& evt) { OnRoomJoin(evt); });
    roomJoinError_ =
        smartFox->Subscribe(net::EventType::RoomJoinError, [this](const auto& evt) { OnRoomJoinError(evt); });
    UILuckyWheelScene::Announce(WheelStatus::Preparing);
    smartFox->JoinRoom(rules::kLuckyWheelRoom, platform::Platform::Get().settings.rooms.wheelPassword);
}

void LuckyWheelSFSController::OnRoomJoin(const net::Event& evt) {
    // The join is answered once; dropping both subscriptions keeps later room events from running
    // this handler again.
    roomJoin_.Reset();
    roomJoinError_.Reset();
    if (!evt.room) return;
    Log("-- Successfully joined Room: {}", evt.room->ToString());
    gameUtil->sfsRoom = evt.room;
    OnJoinRoom();
}

void LuckyWheelSFSController::OnRoomJoinError(const net::Event& evt) {
    Log("-- OnRoomJoinError: {}: {}", evt.errorCode, evt.errorMessage);
    ShowNoInternetConnectionMessage();
}

// The null check comes first because the connection object may not exist, for instance when
// LeaveRoom is called while offline.
bool LuckyWheelSFSController::IsInRoom() const {
    return smartFox && smartFox->IsConnected() && gameUtil->isLoggedIn && smartFox->IsInRoom();
}

void LuckyWheelSFSController::LeaveRoom() {
    if (IsInRoom()) smartFox->LeaveRoom();
}

void LuckyWheelSFSController::OnExtensionResponse(const net::Event& evt) {
    if (evt.cmd == ServerConstants::LW_GET_SETTINGS) OnGetSettingsResponse(evt);
    if (evt.cmd == ServerConstants::LW_SPIN) OnSpinResponse(evt);
}

void LuckyWheelSFSController::GetSettings() { SendToServer(Command(ServerConstants::LW_GET_SETTINGS)); }

void LuckyWheelSFSController::OnGetSettingsResponse(const net::Event& evt) {
    Log("-- OnGetSettingsResponse");
    if (evt.params.IsEmpty()) return;

    std::vector<Reward>& prizes = RewardList();
    // Refilled from scratch so that a second reply does not double the list. The server's order
    // must be kept, because a spin's result is an index into it.
    prizes.clear();
    for (const net::Object& prize : evt.params.GetObjectArray(ServerKeys::kWheelPrizes)) {
        // The quantity is bounded on arrival, as OnSpinResponse later adds it to the player's
        // coins unchecked.
        prizes.push_back({static_cast<E_RewardType>(prize.GetInt(ServerKeys::kWheelRewardType)),
                          rules::BoundCoinsAtOnce(prize.GetInt(ServerKeys::kWheelQuantity))});
    }
    Service<Prizes>().spinsPerDay = rules::BoundCount(evt.params.GetInt(ServerKeys::kWheelSpinsPerDay));
    UISpinningWheel::ShowWith(prizes);
    UILuckyWheelScene::Announce(WheelStatus::Ready);
}

void LuckyWheelSFSController::GetSpinResult() {
    // The player's id and the time make up the token, and resends carry the same one.
    const std::string token = gameUtil->myId + "#" + FormatPaddedTime(Clock::Get().utcSeconds);
    Log("{}", token);
    Log("Request GetSpinResult");
    // Noted before sending: replies up to this number belong to earlier spins.
    spinsSentBeforeThisWait_ = spinsSent_;
    MaxRequsetTime = kResends;
    SendSpin(token);
    UILuckyWheelScene::Announce(WheelStatus::Spinning);
}

void LuckyWheelSFSController::TryAgainSpinResult(std::string Token) {
    // Reached when the wait has run out with no resend left; the wait is ended so that the wheel
    // does not ask again.
    if (MaxRequsetTime <= 0) {
        EndWait();
        return UILuckyWheelScene::Announce(WheelStatus::NoAnswer);
    }
    --MaxRequsetTime;
    Log("Try another resquest");
    SendSpin(Token);
}

void LuckyWheelSFSController::SendSpin(const std::string& token) {
    // Only a request that went out will be answered.
    if (SendToServer(Command(ServerConstants::LW_SPIN), net::Object()
                                                            .PutInt(ServerKeys::kWheelSpinOption, 0)
                                                            .PutString(ServerKeys::kWheelToken, token))) {
        ++spinsSent_;
    }
    // The wait starts even when nothing could be sent, so a failed send is retried like a lost
    // reply.
    if (UISpinningWheel* wheel = Wheel()) wheel->StartWaitingResponseWithToken(token);
}

// A request that was sent again is answered again. Only the reply that ends a wait counts.
void LuckyWheelSFSController::OnSpinResponse(const net::Event& evt) {
    Log("-- OnSpinResponse");
    // One that comes before this visit has sent anything is left over from the last visit.
    if (spinsAnswered_ == spinsSent_) return;
    // Assumes one reply per request. Say the first spin was sent twice and its first reply ended
    // the wait. The next spin notes 2 and sends a third request; the late second reply makes the
    // count 2, which is not above 2, and is dropped, while the third counts.
    const bool isForThisWait = ++spinsAnswered_ > spinsSentBeforeThisWait_;
    UISpinningWheel* wheel = Wheel();
    // A repeated answer to the same spin finds the wait already over and stops here, so a prize is
    // credited only once.
    if (!isForThisWait || !wheel || !wheel->IsWaiting()) return;
    EndWait();

    Log("{}", evt.params.GetString(ServerKeys::kWheelRemark));
    const int index = evt.params.GetInt(ServerKeys::kWheelRewardIndex, kNoPrize);
    // A reply without an index reads as -1 and is treated like a refusal: the wheel stays still
    // and nothing is credited.
    if (index < 0) return UILuckyWheelScene::Announce(WheelStatus::NoSpinsLeft);
    wheel->StartSpin(index);

    // At once, so that a player who leaves while the wheel turns keeps the prize.
    if (index >= std::ssize(RewardList()) || !gameUtil->me) return;
    // The balance in memory is raised first and then saved as a whole, so both hold the same
    // amount.
    gameUtil->me->coins += RewardList()[index].Quantity;
    gameUtil->SaveCoins(gameUtil->me->coins);
}

void LuckyWheelSFSController::OnConnectionLost(const std::string& /*reason*/) {
    // Ending the wait stops the resends, which could not get through without a connection.
    EndWait();
    ShowNoInternetConnectionMessage();
}

void LuckyWheelSFSController::ShowNoInternetConnectionMessage() {
    UILuckyWheelScene::Announce(WheelStatus::Offline);
}

}  // namespace hangars
