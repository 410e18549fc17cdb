// Which handler gets which event, and which shows the player what the connection is doing.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/MainMenuSFSController.h"
#include "game/online/MiniGamesSFSBaseController.h"
#include "game/online/SmartFoxController.h"
#include "game/services/GameUtil.h"
#include "game/services/MiniGameUtil.h"
#include "net/Client.h"

namespace hangars {
namespace {

using net::EventType;

// The events about rooms go straight to the page that waits for them.
constexpr EventType kRoutedEvents[] = {
    EventType::Connection,     EventType::ConnectionLost,   EventType::Login,
    EventType::LoginError,     EventType::ConnectionResume, EventType::ExtensionResponse,
    EventType::PrivateMessage, EventType::ModeratorMessage, EventType::UserFindResult,
    EventType::Invitation,     EventType::InvitationReply,  EventType::InvitationReplyError};

// Gives null for a handler that is unset or whose object is inactive, itself or through a parent.
// The Active functions build on this, so their callers need just one null test.
template <class Handler>
Handler* IfActive(const Ref<Handler>& handler) {
    return handler && handler->gameObject->ActiveInHierarchy() ? handler.Get() : nullptr;
}

}  // namespace

MainMenuSFSController* SmartFoxController::ActiveMenu() const { return IfActive(mainMenuSFSController); }

GameBoardSFSController* SmartFoxController::ActiveBoard() const { return IfActive(gameBoardSFSController); }

MiniGamesSFSBaseController* SmartFoxController::ActiveMiniGame() const {
    return IfActive(miniGamesSFSBaseController);
}

// Expects a new client and an empty listeners_, which ResetSmartFoxConnection leaves behind.
// Subscribing twice to the same client would route each event twice. The callbacks hold a bare
// this, so the subscriptions must not outlive the controller.
void SmartFoxController::AddListeners() {
    for (const EventType type : kRoutedEvents) {
        listeners_.push_back(smartFox->Subscribe(type, [this](const net::Event& evt) { Route(evt); }));
    }
}

// Connection and login events change this object's own state; the rest are passed on to a scene's
// handler, or only logged.
void SmartFoxController::Route(const net::Event& evt) {
    // Returns whether there was a handler to tell, which lets a case fall back to the next one.
    const auto tell = [&evt](auto* handler, auto operation) {
        if (handler) (handler->*operation)(evt);
        return handler != nullptr;
    };
    using Menu = MainMenuSFSController;
    using Board = GameBoardSFSController;

    switch (evt.type) {
        case EventType::Connection:
            return OnConnection(evt);
        case EventType::ConnectionLost:
            return OnConnectionLost(evt);
        case EventType::Login:
            return OnLogin(evt);
        case EventType::LoginError:
            return OnLoginError(evt);
        case EventType::ExtensionResponse:
            return OnExtensionResponse(evt);
        case EventType::ConnectionResume:
            // Only the board is told that the connection has resumed; with no active board the
            // event is dropped.
            tell(ActiveBoard(), &Board::OnConnectionResume);
            return;
        case EventType::ModeratorMessage:
            // The board gets this only when no menu is active, so the message is never handled
            // twice.
            if (!tell(ActiveMenu(), &Menu::OnModeratorMessage))
                tell(ActiveBoard(), &Board::OnModeratorMessage);
            return;
        case EventType::Invitation:
            if (!tell(ActiveMenu(), &Menu::OnInvitation)) tell(ActiveBoard(), &Board::OnInvitation);
            return;
        case EventType::PrivateMessage:
            // This and the next two cases use the menu even while it is inactive, as long as it
            // exists.
            tell(mainMenuSFSController.Get(), &Menu::OnPrivateMessage);
            return;
        case EventType::UserFindResult:
            tell(mainMenuSFSController.Get(), &Menu::OnUserFindResult);
            return;
        case EventType::InvitationReply:
            tell(mainMenuSFSController.Get(), &Menu::OnInvitationReply);
            return;
        case EventType::InvitationReplyError:
            return Log("on invitation reply error");
        // Each type in kRoutedEvents has a case above. One added there without a case would be
        // dropped here in silence.
        default:
            return;
    }
}

void SmartFoxController::OnExtensionResponse(const net::Event& evt) {
    if (MainMenuSFSController* menu = ActiveMenu()) {
        menu->OnExtensionResponse(evt);
    } else if (GameBoardSFSController* board = ActiveBoard()) {
        board->OnExtensionResponse(evt);
    }
    // A mini game is served in addition to the menu or board, not instead of them, so one response
    // can reach two handlers. The type check comes first and keeps responses from a handler that
    // is active while no mini game is chosen.
    if (MiniGameUtil::GetInstance().currentMiniGameType == MiniGameType::None) return;
    if (MiniGamesSFSBaseController* miniGame = ActiveMiniGame()) miniGame->OnExtensionResponse(evt);
}

// The board has no loading dialog here, so a reconnection during a game shows nothing through this
// call.
void SmartFoxController::ShowDialogLoading() {
    if (MainMenuSFSController* menu = ActiveMenu()) {
        menu->ShowDialogLoading();
    } else if (MiniGamesSFSBaseController* miniGame = ActiveMiniGame()) {
        miniGame->ShowDialogLoading();
    }
}

void SmartFoxController::HideDialogLoading() {
    // No test for an active menu, so a dialog opened before the menu was hidden is closed as well.
    if (mainMenuSFSController) mainMenuSFSController->HideDialogLoading();
}

void SmartFoxController::GiveUpWaiting() {
    if (mainMenuSFSController) mainMenuSFSController->GiveUpWaiting();
}

void SmartFoxController::ShowServerErrorMessage(const std::string& message, bool reconnectOnOk) {
    // Waiting ends even when no menu is active to show the message; in that case the text is
    // dropped.
    GiveUpWaiting();
    if (MainMenuSFSController* menu = ActiveMenu()) menu->ShowServerErrorMessage(message, reconnectOnOk);
}

void SmartFoxController::ShowNoInternetConnectionMessage() {
    gameUtil->isLoggedIn = false;
    isConnecting = false;
    // Also clears isLoggingIn, so with isConnecting already false Update stops counting and cannot
    // report a second failure after this message.
    ResetSmartFoxConnection();
    GiveUpWaiting();
    if (MainMenuSFSController* menu = ActiveMenu()) {
        menu->ShowNoInternetConnectionMessage();
    } else if (MiniGamesSFSBaseController* miniGame = ActiveMiniGame()) {
        miniGame->ShowNoInternetConnectionMessage();
    }
}

}  // namespace hangars
