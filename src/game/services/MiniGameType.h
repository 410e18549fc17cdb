#pragma once

namespace hangars {

// The mini game that is open.
enum class MiniGameType { None = -1, LuckyWheel = 0 };

}  // namespace hangars
