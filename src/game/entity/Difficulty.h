#pragma once

namespace hangars {

// How well the computer seats play. Cheat chooses like HARD, but throws two dice.
enum class Difficulty { EASY = 0, NORMAL = 1, HARD = 2, Cheat = 3 };

}  // namespace hangars
