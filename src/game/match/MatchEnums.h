#pragma once

namespace hangars {

// What the prompt at the bottom of an online match is about.
enum class BoardMessageType {
    DrawRequest = 0,
    DrawRejected = 1,
    ResignConfirm = 2,
    DrawLapsed = 3,        // The offer ran out of time on the server, unanswered.
    DrawOpponentGone = 4,  // The one who was asked has gone away.
};

// How a person starts a roll of the 3D die: by a tap or a shake, by a flick, or by picking it up.
enum class Dice3DType { Shake, Drag, Throw };

// Whether the match screen plays on, stands still, or has ended.
enum class GameStatus { Playing, Paused, Ended };

}  // namespace hangars
