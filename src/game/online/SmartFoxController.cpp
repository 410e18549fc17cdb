// Making, timing and losing the connection.
#include "game/online/SmartFoxController.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/MainMenuSFSController.h"
#include "game/online/MiniGamesSFSBaseController.h"
#include "game/services/GameUtil.h"
#include "net/Client.h"
#include "platform/Platform.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

// Starting and stopping go by this one name, which is how StartConnection finds an attempt that is
// still waiting out its delay.
constexpr const char* kConnectRoutine = "ConnectToServer";
constexpr float kFirstConnectDelay = 0.5F;
constexpr float kRetryDelay = 0.3F;
constexpr float kLongestPauseWhileConnecting = 60;

}  // namespace

void SmartFoxController::Awake() {
    gameUtil = &GameUtil::GetInstance();
    ServerAddress = platform::Platform::Get().settings.server.host;
}

void SmartFoxController::Start() { ControllerOnStart(); }

// Start and a newly registered menu both come through here. isAboutToConnect_ covers the delay
// before isConnecting is set, so the second call does not restart an attempt that the first has
// scheduled.
void SmartFoxController::ControllerOnStart() {
    if (!mainMenuSFSController) mainMenuSFSController = gameUtil->GetMainMenuSFSController();
    if (gameUtil->IsConnected() || isConnecting || isAboutToConnect_) return;
    if (gameUtil->HasInternetConnection()) {
        StartConnection(kFirstConnectDelay);
    } else {
        GiveUpWaiting();
    }
}

void SmartFoxController::RefreshOnlineHandler(MainMenuSFSController* menu, GameBoardSFSController* board) {
    mainMenuSFSController = menu;
    gameBoardSFSController = board;
    gameUtil->smartFox = smartFox;
    // This object outlives the menu, and a menu that comes back after a lost connection needs a new one.
    if (menu) ControllerOnStart();
    // Only the menu reads the player's data, so a login that was answered in another scene is made again.
    if (menu && gameUtil->IsConnected() && smartFox->MySelf() && !gameUtil->isLoggedIn) {
        LoginToServer(/*isInitialLogin=*/true);
    }
}

void SmartFoxController::RefreshMiniGamesOnlineController(MiniGamesSFSBaseController* handler) {
    miniGamesSFSBaseController = handler;
}

// Events are handled before time is counted, so an answer that is already queued clears its flag
// before the attempt can be given up. smartFox is tested on every round because a handler may
// reset the connection and leave it null.
void SmartFoxController::Update() {
    // What follows an event that changes the scene is meant for the handler of the next one.
    while (smartFox && !Scene::Get().IsChanging() && smartFox->ProcessNextEvent()) continue;

    if (!isConnecting && !isLoggingIn) return;
    connectionTimeUsed += Clock::Get().deltaTime;
    // With a timeout of 10, a count of 9.99 plus a frame of 0.02 gives 10.01 and ends the attempt;
    // exactly 10 does not.
    if (connectionTimeUsed > connectionTimeout) GiveUpAttempt();
}

void SmartFoxController::OnApplicationQuit() {
    if (smartFox) smartFox->Disconnect();
}

// Frames do not run during a pause, so its length is added by hand. A pause of 20 seconds on a
// count of 3 gives 23, and the next Update gives up unless a queued event settles the attempt
// first. A pause above 60 ends it at once.
void SmartFoxController::OnPausedEvent(float secondsPaused) {
    if (!isConnecting && !isLoggingIn) {
        if (mainMenuSFSController) mainMenuSFSController->OnPausedEvent(secondsPaused);
    } else if (secondsPaused > kLongestPauseWhileConnecting) {
        GiveUpAttempt();
    } else {
        connectionTimeUsed += secondsPaused;
    }
}

bool SmartFoxController::IsConnectedToServer() {
    // More than a query: it also takes over whatever client GameUtil holds at the moment, null
    // included.
    smartFox = gameUtil->smartFox;
    return gameUtil->IsConnected();
}

void SmartFoxController::RetryConnection(bool forceReconnect) {
    if (!gameUtil->HasInternetConnection()) return ShowNoInternetConnectionMessage();

    if (forceReconnect || !gameUtil->IsConnected()) {
        StartConnection(kRetryDelay);
    } else if (!gameUtil->isLoggedIn) {
        // The connection is good and only the login is missing, so the same client is used again.
        ShowDialogLoading();
        LoginToServer(/*isInitialLogin=*/false);
    }
}

// It takes the place of any attempt that is under way.
void SmartFoxController::StartConnection(float delay) {
    // The old client goes first. Clearing isConnecting keeps the timeout from running during the
    // delay, and stopping the routine keeps an earlier attempt from creating a second client when
    // its own delay ends.
    ResetSmartFoxConnection();
    isConnecting = false;
    isAboutToConnect_ = true;
    ShowDialogLoading();
    StopRoutine(kConnectRoutine);
    StartRoutine(ConnectToServer(delay), kConnectRoutine);
}

Routine SmartFoxController::ConnectToServer(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // The two flags change hands with no wait in between, so ControllerOnStart finds one of them
    // set from StartConnection until the attempt is settled.
    isAboutToConnect_ = false;
    isConnecting = true;
    connectionTimeUsed = 0;

    smartFox = gameUtil->CreateClient();
    // Listeners are attached and the handlers given the new client before Connect, so that its
    // outcome finds a receiver and no handler is left using the previous client.
    AddListeners();
    RefreshSmartFoxReference();
    const platform::Settings::Server& server = platform::Platform::Get().settings.server;
    smartFox->Connect(
        {.host = ServerAddress, .port = server.port, .zone = ZoneName, .httpPort = server.httpPort});
}

void SmartFoxController::RefreshSmartFoxReference() {
    gameUtil->smartFox = smartFox;
    if (mainMenuSFSController) mainMenuSFSController->smartFox = smartFox;
    if (gameBoardSFSController) gameBoardSFSController->RefreshSmartFoxReference();
    if (miniGamesSFSBaseController) miniGamesSFSBaseController->RefreshSmartFoxReference();
}

// Success leads straight to the login, which sets the count back to 0, so connecting and logging
// in each get the full timeout.
void SmartFoxController::OnConnection(const net::Event& evt) {
    isConnecting = false;
    if (evt.success) return LoginToServer(/*isInitialLogin=*/true);

    LogWarning("cannot connect to {}: {}", ServerAddress, evt.errorMessage);
    TellConnectionFailed();
}

void SmartFoxController::TellConnectionFailed() {
    // After a local game the player is not bothered with a message; only the waiting display ends.
    if (gameUtil->isLastGameLocal) {
        GiveUpWaiting();
    } else {
        ShowServerErrorMessage(ui::Localize("fail_to_connect"), /*reconnectOnOk=*/true);
    }
}

void SmartFoxController::OnConnectionLost(const net::Event& evt) {
    Log("Connection lost; reason: {}", evt.reason);
    isConnecting = false;
    gameUtil->isLoggedIn = false;
    // All state is cleared before a handler is told, so whatever it does next starts with no
    // client and no login. One handler at most is told, the menu before the board and the board
    // before a mini game.
    ResetSmartFoxConnection();

    if (MainMenuSFSController* menu = ActiveMenu()) {
        menu->OnConnectionLost();
    } else if (GameBoardSFSController* board = ActiveBoard()) {
        board->OnConnectionLost(evt.reason);
    } else if (MiniGamesSFSBaseController* miniGame = ActiveMiniGame()) {
        miniGame->OnConnectionLost(evt.reason);
    }
}

// A connection that times out ends without an error message, unlike a refused one, which goes
// through TellConnectionFailed.
void SmartFoxController::FailedToConnectToServer() {
    Log("FailedToConnectToServer");
    isConnecting = false;
    connectionTimeUsed = 0;
    ResetSmartFoxConnection();
    GiveUpWaiting();
}

void SmartFoxController::GiveUpAttempt() {
    // Callers make sure that one of the two flags is set, so when it is not connecting it is
    // logging in.
    if (isConnecting) {
        FailedToConnectToServer();
    } else {
        FailedToLogIn();
    }
}

// A server that takes the connection and then says nothing of the login may be sending heartbeats all the
// same, so it is given up as one that never let the game in.
void SmartFoxController::FailedToLogIn() {
    Log("no answer to the login");
    connectionTimeUsed = 0;
    ResetSmartFoxConnection();
    TellConnectionFailed();
}

void SmartFoxController::ResetSmartFoxConnection() {
    isLoggingIn = false;
    // The subscriptions go before the disconnect, so that closing the client on purpose is not
    // routed back as a lost connection. Calling this with no client is harmless, and GameUtil's
    // isLoggedIn is left to the callers.
    listeners_.clear();
    if (smartFox) smartFox->Disconnect();
    smartFox = gameUtil->smartFox = nullptr;
}

}  // namespace hangars
