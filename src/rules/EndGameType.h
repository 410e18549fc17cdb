#pragma once

namespace hangars {

// Why a match is over.
enum class EndGameType { Normal = 0, Resign = 1, Draw = 2, Disconnected = 3, NoMovement = 4 };

}  // namespace hangars
