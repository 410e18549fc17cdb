/*
 * Keeps a mini game in touch with its room on the server, over the connection it takes from
 * GameUtil. Start registers with the connection controller if there is one. Update adds up idle
 * time, which each sent request sets back to zero, and calls the keep-alive hook when it passes
 * the limit.
 */
#include "game/online/MiniGamesSFSBaseController.h"

#include "engine/Clock.h"
#include "game/online/SmartFoxController.h"
#include "game/services/GameUtil.h"
#include "game/services/MiniGameUtil.h"
#include "net/Client.h"

namespace hangars {
namespace {

constexpr float kKeepAliveSeconds = 60;

}  // namespace

void MiniGamesSFSBaseController::Awake() {
    gameUtil = &GameUtil::GetInstance();
    miniGameUtil = &MiniGameUtil::GetInstance();
}

void MiniGamesSFSBaseController::Start() {
    smartFoxController = gameUtil->GetSmartFoxController();
    if (smartFoxController) smartFoxController->RefreshMiniGamesOnlineController(this);
    RefreshSmartFoxReference();
}

void MiniGamesSFSBaseController::Update() {
    idleTime += Clock::Get().deltaTime;
    if (idleTime <= kKeepAliveSeconds) return;
    // Reset before the hook, so one that sends nothing is next called a minute later, not on the
    // next frame.
    ResetIdleTime();
    TellServerKeepAlive();
}

bool MiniGamesSFSBaseController::SendToServer(std::string_view command, net::Object parameters) {
    const net::Room* room = gameUtil->sfsRoom.get();
    if (!room || !room->isJoined || !smartFox || !smartFox->IsConnected()) return false;
    smartFox->SendExtensionRequest(command, std::move(parameters), room);
    ResetIdleTime();
    return true;
}

void MiniGamesSFSBaseController::RefreshSmartFoxReference() { smartFox = gameUtil->smartFox; }

}  // namespace hangars
