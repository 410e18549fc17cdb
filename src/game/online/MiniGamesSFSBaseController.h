#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "net/Event.h"

namespace hangars {

namespace net {
class Client;
}

class GameUtil;
class MiniGameUtil;
class SmartFoxController;

// Base of a mini game's server handler, which its scene owns. A subclass calls the base's version of Awake,
// Start and Update when it overrides them.
class MiniGamesSFSBaseController : public Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    virtual void OnExtensionResponse(const net::Event& /*evt*/) {}
    virtual void OnConnectionLost(const std::string& /*reason*/) {}
    // Called after each minute without a request.
    virtual void TellServerKeepAlive() {}
    virtual void ShowDialogLoading() {}
    virtual void ShowNoInternetConnectionMessage() {}

    // To the joined room. Without one the request is dropped, and this gives false.
    bool SendToServer(std::string_view command, net::Object parameters = {});
    void ResetIdleTime() { idleTime = 0; }
    void RefreshSmartFoxReference();

protected:
    std::shared_ptr<net::Client> smartFox;
    SmartFoxController* smartFoxController = nullptr;  // Null when no menu came before this scene.
    GameUtil* gameUtil = nullptr;
    MiniGameUtil* miniGameUtil = nullptr;
    float idleTime = 0;

    // For a subclass that times its own attempts.
    bool isConnecting = false;
    float connectionTimeout = 0;
    float connectionTimeUsed = 0;
};

}  // namespace hangars
