/*
 * Finds the network for new clients and decides from the online save whether a match can still be
 * rejoined. CreateClient uses the network it was given, or makes a TLS one on first need and keeps
 * it for later clients. GetLastRoomID weighs the saved room against the time of the last action,
 * and CleanRejoinData forgets the room.
 */
#include "game/entity/RoomGroup.h"
#include "game/services/AndroidCommonPlugins.h"
#include "game/services/GameUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "net/Client.h"
#include "net/TlsNetwork.h"
#include "platform/Platform.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr double kAutoRejoinSeconds = 30;
constexpr double kRejoinSeconds = 5 * 60;

}  // namespace

std::string GameUtil::GetCountryCode() {
    // An empty answer is not kept, so the plug-in is asked again next time.
    if (countryCode.empty()) countryCode = AndroidCommonPlugins::GetInstance().GetCountryCode();
    return countryCode;
}

bool GameUtil::HasInternetConnection() const {
    const platform::Device& device = *platform::Platform::Get().device;
    const platform::Reachability reachability = device.NetworkReachability();
    // A wireless network may lead nowhere, and on Android the plug-in can tell.
    if (reachability == platform::Reachability::LocalNetwork && device.IsAndroid()) {
        return AndroidCommonPlugins::GetInstance().HaveInternetConnection();
    }
    return reachability != platform::Reachability::NotReachable;
}

void GameUtil::OwnNetwork(std::unique_ptr<net::Network> network) {
    // This destroys a network owned before, so network_ must be pointed at the new one straight
    // after.
    tlsNetwork_ = std::move(network);
    network_ = tlsNetwork_.get();
}

std::shared_ptr<net::Client> GameUtil::CreateClient() {
    const platform::Platform& platform = platform::Platform::Get();
    if (!network_) {
        tlsNetwork_ = std::make_unique<net::TlsNetwork>(platform.settings.server.certificate);
        network_ = tlsNetwork_.get();
    }
    return net::Client::Create(*network_, platform.installationToken);
}

bool GameUtil::IsConnected() const { return smartFox && smartFox->IsConnected(); }

void GameUtil::UpdateAvailableZones(const std::vector<std::string>& zonesStrArr) {
    // The list is rebuilt, but a group that currentRoomGroup still shares lives on.
    availableRoomGroups.clear();
    for (const std::string& zone : zonesStrArr) {
        availableRoomGroups.push_back(std::make_shared<RoomGroup>(zone, ui::Localization::Get().Language()));
    }
}

int GameUtil::GetLastRoomID(bool checkTime, bool checkAutoRejoinOnQuitGame) {
    const int id = OnlineSaveUtil::GetInt(OnlineSaveUtil::ServerRoomID, net::kNoRoom);
    // After 60 seconds an unasked return gets kNoRoom, since 60 is more than 30, but the save
    // stays and a player who asks still gets the room. After 301 seconds asking gets kNoRoom too,
    // and clears the save.
    if (id < 0 || !checkTime || !IsLastActionTimeTooOld(checkAutoRejoinOnQuitGame)) return id;
    // Too late to go back unasked is not yet too late for a player who asks.
    if (!checkAutoRejoinOnQuitGame) CleanRejoinData();
    return net::kNoRoom;
}

bool GameUtil::IsLastActionTimeTooOld(bool checkAutoRejoinOnQuitGame) const {
    const WallTime lastAction =
        ParseTime(OnlineSaveUtil::GetString(OnlineSaveUtil::LastActionTime)).value_or(kEarliestTime);
    return LocalNow() - lastAction > (checkAutoRejoinOnQuitGame ? kAutoRejoinSeconds : kRejoinSeconds);
}

void GameUtil::CleanRejoinData() {
    // The time of the last action stays in the save; without a room GetLastRoomID returns before
    // looking at it.
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::ServerRoomID, net::kNoRoom);
    isRejoin = false;
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::LastActionID, -1);
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::Rolled6Count, 0);
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::HasRatioCount, false);
}

}  // namespace hangars
