#pragma once

namespace hangars {

// How a match came about. The numbers are saved and sent to the server.
enum class GameType {
    QuickPlay = 0,
    FriendInvitor = 1,
    FriendInvitee = 2,
    PlayAgainInvitor = 4,
    PlayAgainInvitee = 5,
    LocalNew = 10,
    LocalRestore = 11,
};

}  // namespace hangars
