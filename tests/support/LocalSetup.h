#pragma once

#include <cstdint>

#include "game/entity/Difficulty.h"

namespace hangars {

enum class Seat { Empty, Human, Computer };

// The choices of the local set-up page, for tests and tools that go straight to the board.
struct LocalSetup {
    Seat red = Seat::Empty;
    Seat yellow = Seat::Empty;
    Seat blue = Seat::Empty;
    Seat green = Seat::Empty;
    int board = 0;
    Difficulty difficulty = Difficulty::EASY;
    int takeOff = 3;  // See GameUtil::SetTakeOffNumbers.
    bool stack = false;
    bool dangerZone = false;
    bool unlimitedSixes = false;

    // Two to four computer seats under rules drawn from the seed. Successive seeds go round the boards.
    static LocalSetup Drawn(std::uint64_t seed);

    // Leaves behind in the current engine what the page's start button does, short of loading the scene.
    void Apply() const;
};

}  // namespace hangars
