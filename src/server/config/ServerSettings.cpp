/*
 * Holds the default room groups and the questions that other code asks of the loaded settings. The
 * lookups are linear searches over short lists.
 */
#include "server/config/ServerSettings.h"

#include <algorithm>

#include <arpa/inet.h>
#include <fmt/core.h>

namespace hangars::server {

bool NetworkSettings::HasListenAddress() const {
    // Has room for either family: an IPv4 address fills the first 4 of its 16 bytes.
    in6_addr address{};
    return inet_pton(AF_INET, listen.c_str(), &address) == 1 ||
           inet_pton(AF_INET6, listen.c_str(), &address) == 1;
}

// The first default group becomes "1#G1#Flight School#飞行学校#飛行學校#200#100#N#T". A '#' inside a name
// would shift the fields after it.
std::string RoomGroupSettings::ToGroupString() const {
    return fmt::format("{}#{}#{}#{}#{}#{}#{}#{}#{}", id, serverName, english, simplifiedChinese,
                       traditionalChinese, coinsRequired, coinsBase, isRatioZone ? "R" : "N",
                       showAds ? "T" : "F");
}

std::vector<RoomGroupSettings> DefaultRoomGroups() {
    return {
        {1, "G1", "Flight School", "飞行学校", "飛行學校", 200, 100},
        {2, "G2", "City Hopper", "城市航线", "城市航線", 1'000, 500},
        {3, "G3", "Daredevils", "特技飞行", "特技飛行", 4'000, 200, /*isRatioZone=*/true},
        {4, "G4", "Jet Stream", "洲际航线", "洲際航線", 10'000, 5'000},
        {5, "G5", "Ace Club", "王牌俱乐部", "王牌俱樂部", 50'000, 25'000},
    };
}

const RoomGroupSettings* ServerSettings::FindRoomGroup(std::string_view serverName) const {
    const auto group = std::ranges::find(roomGroups, serverName, &RoomGroupSettings::serverName);
    // Points into `roomGroups`, so adding or clearing groups makes the result invalid.
    return group == roomGroups.end() ? nullptr : &*group;
}

bool ServerSettings::IsBanned(std::string_view id) const {
    return std::ranges::find(login.bannedIds, id) != login.bannedIds.end();
}

bool ServerSettings::ListensOnLoopback() const {
    return network.listen.starts_with("127.") || network.listen == "::1";
}

}  // namespace hangars::server
