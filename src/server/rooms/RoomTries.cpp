/*
 * Rations room lookups and new rooms by taking from allowances first and giving back what a
 * successful lookup took.
 */
#include "server/rooms/RoomTries.h"

#include <fmt/core.h>

#include "server/config/ServerSettings.h"

namespace hangars::server {

RoomTries::RoomTries(Context& context)
    : context_(context),
      byName_(context.settings.network.lobbyCodeMissesPerMinute,
              kMinute / context.settings.network.lobbyCodeMissesPerMinute, context.clock.Now()) {}

std::optional<RoomTries::Try> RoomTries::Take(const Peer& peer, Lookup lookup, std::string_view request) {
    const Milliseconds now = context_.clock.Now();
    const int most = context_.settings.network.roomMissesPerMinute;
    // The address pays first, so one that has run out cannot use up the shared allowance. A limit
    // of 10 gives a try back every 6 seconds; a limit of zero would break the division.
    if (!byAddress_.Take(peer.address, most, kMinute / most, now)) {
        peer.LogIncident(fmt::format("refused {}: too many rooms not found from this address", request));
        return std::nullopt;
    }
    if (lookup == Lookup::ById || byName_.Take(now)) return Try{.lookup = lookup};
    if (graces_.Take(peer.address, 1, kMinute, now)) return Try{.lookup = lookup, .isGrace = true};

    // No lookup takes place, so the address gets its try back.
    byAddress_.GiveBack(peer.address);
    peer.LogIncident(fmt::format("refused {}: too many lobby codes not found across the server", request));
    return std::nullopt;
}

void RoomTries::GiveBack(const Peer& peer, const Try& taken) {
    byAddress_.GiveBack(peer.address);
    if (taken.lookup == Lookup::ById) return;
    // The try returns to the allowance that it came from, or the shared one would grow by graces.
    if (taken.isGrace) {
        graces_.GiveBack(peer.address);
    } else {
        byName_.GiveBack();
    }
}

bool RoomTries::TakeNewRoom(const Peer& peer) {
    const int most = context_.settings.network.newRoomsPerMinute;
    if (newRooms_.Take(peer.address, most, kMinute / most, context_.clock.Now())) return true;
    peer.LogIncident("refused a new room: too many new rooms from this address");
    return false;
}

}  // namespace hangars::server
