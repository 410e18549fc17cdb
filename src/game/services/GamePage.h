#pragma once

namespace hangars {

// Which page is in front. It decides who receives server replies and background reports.
enum class GamePage {
    General = 0,
    MainMenu = 1,
    Rooms = 2,
    JoinRoom = 3,
    Friend = 4,
    Settings = 5,
    Shop = 6,
    GameBoard = 7,
    Friend4X = 8,
};

}  // namespace hangars
