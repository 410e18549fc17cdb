#pragma once

namespace hangars {

// What the clock of an online match is waiting for.
enum class CountDownType { None = 0, WaitingStart = 1, WaitingRollDice = 2, WaitingPlaneSelection = 3 };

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
