#pragma once

namespace hangars {

// What the prompt at the bottom of an online match is about.
enum class BoardMessageType { DrawRequest = 0, DrawRejected = 1, ResignConfirm = 2 };

}  // namespace hangars
