/*
 * Builds what is sent to the server when a room is created or joined, and undoes a join that comes
 * too late. The room settings come from the group alone, while the introduction is read from
 * GameUtil and the saved preferences at the moment of the call, so the nickname and game type must
 * be set before then.
 */
#include "game/menu/RoomRequests.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/Random.h"
#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/services/GameUtil.h"
#include "game/services/MyCommon.h"
#include "game/services/PrefsUtil.h"
#include "net/Client.h"
#include "rules/ServerConstants.h"
#include "rules/board/Board.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

constexpr int kNameDigitLimit = 9;
constexpr int kMillisecondsPerSecond = 1000;

// The local time as "ddHHmmssfff".
std::string TimeStamp() {
    // A time of 03/07/2024 14:05:09 and a quarter second gives "07" + "14" + "05" + "09" + "250".
    // Month and year are left out.
    const WallTime now = LocalNow();
    const std::string time = FormatPaddedTime(now);  // "MM/dd/yyyy HH:mm:ss"
    return fmt::format("{}{}{}{}{:03}", time.substr(3, 2), time.substr(11, 2), time.substr(14, 2),
                       time.substr(17, 2),
                       static_cast<int>((now - std::floor(now)) * kMillisecondsPerSecond));
}

}  // namespace

net::RoomSettings NewRoomSettings(const RoomGroup& group, std::string password, std::string_view namePrefix) {
    // The player count alone picks the server-side class. As the most and the fewest players are
    // the same number, a match waits for a full room.
    const bool isForFour = group.playerRequired == rules::kColourCount;
    return {.name = fmt::format("{}{}_{}{}", namePrefix, group.serverName, TimeStamp(),
                                Random::Get().Range(0, kNameDigitLimit)),
            .password = std::move(password),
            .groupId = group.serverName,
            .maxUsers = group.playerRequired,
            .minPlayersToStartGame = group.playerRequired,
            .extensionId = rules::kRoomExtensionId,
            .extensionClass = isForFour ? rules::kRoomExtensionClass4X : rules::kRoomExtensionClass};
}

net::Subscription LeaveRoomOnArrival(net::Client& client, GamePage otherRoomPage) {
    // The page is looked up when the join arrives, not when the subscription is made. The client
    // is held by reference, so it must outlive the subscription.
    return client.Subscribe(net::EventType::RoomJoin, [&client, otherRoomPage](const net::Event& evt) {
        if (GameUtil::GetInstance().CurrentPageType() != otherRoomPage) client.LeaveRoom(evt.room.get());
    });
}

std::string InitMeCommand() { return std::string(ServerConstants::ACT_INIT) + ServerConstants::INIT_ME; }

net::Object InitMeParams() {
    const GameUtil& gameUtil = GameUtil::GetInstance();
    net::Object params;
    params.PutString(ServerKeys::kNickname, gameUtil.myNickName);
    // Without a logged-in player there is no photo, and the key is then left out altogether.
    if (gameUtil.me) params.PutString(ServerKeys::kPhotoId, gameUtil.me->photoId);
    params.PutInt(ServerKeys::kGameType, static_cast<int>(gameUtil.gameType))
        .PutInt(ServerKeys::kVersion, MyCommon::CurrentVersionCode)
        .PutInt(ServerKeys::kFirstPlays, PrefsUtil::GetInt(PrefsUtil::FirstPlayerTimes, 0));
    return params;
}

}  // namespace hangars
