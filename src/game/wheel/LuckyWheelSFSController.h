#pragma once

#include <string>
#include <vector>

#include "game/online/MiniGamesSFSBaseController.h"
#include "game/wheel/Reward.h"

namespace hangars {

// The lucky wheel's side of the server: it joins the wheel's room, fetches the prizes, asks for spins and
// credits what they win. The wheel's scene owns it.
class LuckyWheelSFSController : public MiniGamesSFSBaseController {
public:
    static constexpr const char* kObjectName = "LuckyWheelSFSController";

    // Null outside the wheel's scene.
    static LuckyWheelSFSController* Find();
    // The prizes that the server listed last, in the order of the slices.
    static std::vector<Reward>& RewardList();
    // The spins that the server gives a day, as it said with the prizes; 0 before it has.
    static int SpinsPerDay();

    void Start() override;

    // Without a login it asks for a new connection instead, and the wheel stays empty for this visit.
    void JoinRoom();
    void LeaveRoom();
    bool IsInRoom() const;
    void OnRoomJoin(const net::Event& evt);
    void OnRoomJoinError(const net::Event& evt);
    void OnJoinRoom() { GetSettings(); }

    void GetSettings();
    void GetSpinResult();
    // The server pays a token once, however often it is sent.
    void TryAgainSpinResult(std::string Token);

    void OnExtensionResponse(const net::Event& evt) override;
    void OnGetSettingsResponse(const net::Event& evt);
    void OnSpinResponse(const net::Event& evt);
    void OnConnectionLost(const std::string& reason) override;
    void ShowNoInternetConnectionMessage() override;

private:
    void SendSpin(const std::string& token);

    int MaxRequsetTime = 0;  // Resends that are left.
    net::Subscription roomJoin_;
    net::Subscription roomJoinError_;

    // A reply names no token, but every request gets one, in order.
    int spinsSent_ = 0;
    int spinsAnswered_ = 0;
    int spinsSentBeforeThisWait_ = 0;
};

}  // namespace hangars
