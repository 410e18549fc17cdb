#pragma once

namespace hangars {

// What the menu does after the next login, on behalf of the screen that asked for the connection.
enum class ReConnectionType {
    General = 0,
    DailyAward = 1,  // Free coins of any kind.
    PlayWithFriend = 2,
    PlayAgain = 3,
    ClickOnlineAfterConnected = 4,
    PlayOnlineOnReconnected = 5,
    TreasureBoxTakeCoin = 6,
    TreasureBoxResetCountDown = 7,
};

}  // namespace hangars
