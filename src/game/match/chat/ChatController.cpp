/*
 * Shows an emotion or a ready-made sentence at a seat by filling its bubble, popping it up and
 * starting a routine that hides it later. Emotions and sentences have separate counts, so one kind
 * does not prolong the other.
 */
#include "game/match/chat/ChatController.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/match/chat/Bubbles.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {

// Leaves the RequiredGroup base as it was built.
ChatController::Seat& ChatController::Seat::operator=(const Seat& other) {
    emoPlayer = other.emoPlayer;
    chatMsg = other.chatMsg;
    lblChatMsg = other.lblChatMsg;
    emoToHideCount = other.emoToHideCount;
    sentenceToHideCount = other.sentenceToHideCount;
    return *this;
}

void ChatController::ShowEmotion(int currentPlayerIndex, const std::string& emotionName) {
    if (emotionName.empty()) return;
    // Number 3 gives seats[2]; 7 is out of range, counts as 1 and gives seats[0].
    Seat& seat = seats[SeatNumber(currentPlayerIndex) - 1];
    seat.emoPlayer->sprite = emotionName;
    PopUpBubble(*seat.emoPlayer->gameObject, {0, 0, 1}, {1, 1, 1});
    StartRoutine(HideBubbleLater(seat.emoPlayer->gameObject, &seat.emoToHideCount));
}

void ChatController::ShowDefinedSentence(int currentPlayerIndex, const std::string& sentenceId) {
    if (sentenceId.empty()) return;
    const int number = SeatNumber(currentPlayerIndex);
    Seat& seat = seats[number - 1];
    GameObject& bubble = *seat.chatMsg->gameObject;
    const std::string shrinkId = "Sentence" + std::to_string(number);
    const Vec3 folded{0, 1, 1};

    // A fold left from a sentence shown 2 seconds ago would otherwise shrink the new one after 1.7
    // seconds.
    Tweens::Get().Kill(shrinkId);
    seat.lblChatMsg->SetKey(sentenceId);
    PopUpBubble(bubble, folded, {1, 1, 1});
    FoldBubbleLater(bubble, folded).SetId(shrinkId);
    StartRoutine(HideBubbleLater(&bubble, &seat.sentenceToHideCount));
}

}  // namespace hangars
