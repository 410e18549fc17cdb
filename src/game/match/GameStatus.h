#pragma once

namespace hangars {

enum class GameStatus { Playing, Paused, Ended };

}  // namespace hangars
