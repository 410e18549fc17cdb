#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "net/Event.h"
#include "rules/ServerConstants.h"

namespace hangars {

namespace net {
class Client;
}

class GameBoardSFSController;
class GameUtil;
class MainMenuSFSController;
class MiniGamesSFSBaseController;

// The game's one connection to its server. It connects, logs in, and once a frame hands the server's events
// to the handler of the scene that is up. It reconnects only when asked to or when the menu starts. The first
// menu scene makes it, on an object named "SmartFoxController" that DontDestroy keeps from then on.
class SmartFoxController : public Component {
public:
    static constexpr const char* ZoneName = rules::kZoneName;

    std::string ServerAddress;  // From the settings.
    bool isConnecting = false;
    // A login has gone out unanswered. It has as long as a connection, on the same count.
    bool isLoggingIn = false;
    float connectionTimeout = 10;
    float connectionTimeUsed = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    // Unless forced, it keeps a working connection and only makes up for a missing login.
    void RetryConnection(bool forceReconnect);
    bool IsConnectedToServer();
    const std::string& GetServerAddress() const { return ServerAddress; }
    void OnPausedEvent(float secondsPaused);

    // Each scene's handler registers on its first frame.
    void RefreshOnlineHandler(MainMenuSFSController* menu, GameBoardSFSController* board);
    void RefreshMiniGamesOnlineController(MiniGamesSFSBaseController* handler);

private:
    // Connecting.
    void ControllerOnStart();
    void StartConnection(float delay);
    Routine ConnectToServer(float delay);
    void RefreshSmartFoxReference();
    void OnConnection(const net::Event& evt);
    void OnConnectionLost(const net::Event& evt);
    // Of the connection or of the login, whichever is under way.
    void GiveUpAttempt();
    void FailedToConnectToServer();
    void FailedToLogIn();
    // As the player is told of a connection that the server refused.
    void TellConnectionFailed();
    void ResetSmartFoxConnection();

    // Logging in (SmartFoxControllerLogin.cpp).
    void LoginToServer(bool isInitialLogin);
    static std::string GetLoginId();
    static std::string GetLoginIdValidator();
    static std::string GetPassword();
    net::Object LoginRequestParams(bool isInitialLogin);
    void OnLogin(const net::Event& evt);
    void OnLoginError(const net::Event& evt);

    // Routing, and what the player is told (SmartFoxControllerEvents.cpp).
    void AddListeners();
    void Route(const net::Event& evt);
    void OnExtensionResponse(const net::Event& evt);
    MainMenuSFSController* ActiveMenu() const;
    GameBoardSFSController* ActiveBoard() const;
    MiniGamesSFSBaseController* ActiveMiniGame() const;
    void ShowDialogLoading();
    void HideDialogLoading();
    void GiveUpWaiting();
    void ShowServerErrorMessage(const std::string& message, bool reconnectOnOk);
    void ShowNoInternetConnectionMessage();

    std::shared_ptr<net::Client> smartFox;
    std::string deviceId;
    Ref<MainMenuSFSController> mainMenuSFSController;
    Ref<GameBoardSFSController> gameBoardSFSController;
    Ref<MiniGamesSFSBaseController> miniGamesSFSBaseController;
    GameUtil* gameUtil = nullptr;
    std::vector<net::Subscription> listeners_;
    bool isAboutToConnect_ = false;
};

}  // namespace hangars
