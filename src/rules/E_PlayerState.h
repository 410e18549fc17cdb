#pragma once

namespace hangars {

// How a seat of an online match stands. The values travel between the game and its server.
enum class E_PlayerState { Playing = 0, Resigned = 1, AutoExit = 2, Losed = 3, Won = 4 };

}  // namespace hangars
