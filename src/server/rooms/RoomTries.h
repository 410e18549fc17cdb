#pragma once

#include <optional>
#include <string_view>

#include "server/core/AddressAllowances.h"
#include "server/core/Context.h"
#include "server/core/Peer.h"

namespace hangars::server {

// How often a room may be looked for and not found, and how many an address may make. Lobby codes come from
// the time, so they can be found by trying: each address has an allowance of misses, and lookups by name (the
// only way to a lobby) share one more across the server, so that many addresses guess no faster than a few.
// While that one is spent, an address that has missed none for a minute still gets a try, so that the players
// who type a right code are not shut out by those who guess. A new room is a lookup by name too (its name may
// be taken), and one whose name is free finds nothing to give back, so new rooms have an allowance of their
// own. The Rooms own it.
class RoomTries {
public:
    enum class Lookup { ById, ByName };

    // What a lookup took, to be given back if it finds its room.
    struct Try {
        Lookup lookup = Lookup::ById;
        bool isGrace = false;
    };

    explicit RoomTries(Context& context);

    // Nothing, with one log line that names the refused `request`, when there is no try left.
    std::optional<Try> Take(const Peer& peer, Lookup lookup, std::string_view request);
    void GiveBack(const Peer& peer, const Try& taken);
    // False, with one log line, when the peer's address has made too many rooms of late.
    bool TakeNewRoom(const Peer& peer);

private:
    Context& context_;
    AddressAllowances byAddress_;
    Allowance byName_;
    AddressAllowances graces_;
    AddressAllowances newRooms_;
};

}  // namespace hangars::server
