#include "game/match/dialogs/DialogBottomMessage.h"

#include <iterator>

#include "engine/Tween.h"
#include "game/match/GameBoardController.h"
#include "game/match/chat/DialogChat.h"
#include "game/online/GameBoardSFSController.h"
#include "ui/Label.h"

namespace hangars {
namespace {

struct Prompt {
    const char* text;
    bool isQuestion;
    float seconds;  // None for a prompt that stays until it is answered.
};

// By BoardMessageType.
constexpr Prompt kPrompts[] = {
    {"draw_request", true, 10},
    {"draw_rejected", false, 5},
    {"resign_confirm", true, 5},
};
// For a type beyond the table: no text, both buttons, and no timer.
constexpr Prompt kEmptyPrompt{"", true, 0};

const Prompt& PromptOf(BoardMessageType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kPrompts) ? kPrompts[index] : kEmptyPrompt;
}

constexpr float kSlideSeconds = 0.5F;

Tween& SlideTo(GameObject& prompt, float y) {
    return tween::To(prompt, prompt.localPosition.y, y, kSlideSeconds).SetEase(Ease::InOutExpo).Replacing();
}

}  // namespace

void DialogBottomMessage::ShowMessage(BoardMessageType type) {
    // The prompt that gives way takes its timer with it, but whoever offered a draw must still hear back.
    StopAllRoutines();
    if (awaitsAnswer_ && messgaeType == BoardMessageType::DrawRequest && type != messgaeType) {
        gameBoardSFSController->ReplyDrawRequest(/*isAccept=*/false);
    }
    messgaeType = type;
    awaitsAnswer_ = true;
    shouldShowBanner = true;

    gameBoardController->HideBannerAds();
    if (dialogChat && dialogChat->gameObject->ActiveSelf()) dialogChat->HideImmediately();
    gameObject->SetActive(true);
    SlideTo(*gameObject, 0);

    const Prompt& prompt = PromptOf(type);
    lblMessage->SetKey(prompt.text);  // No key shows no text.
    btnYes->SetActive(prompt.isQuestion);
    lblBtnNo->SetKey(prompt.isQuestion ? "no" : "yes");
    if (prompt.seconds > 0) StartRoutine(AutoHideDialog(prompt.seconds));
}

Routine DialogBottomMessage::AutoHideDialog(float seconds) {
    co_await Seconds(seconds);
    Answer(/*isYes=*/false);
}

void DialogBottomMessage::AnswerAfterClick(bool isYes) {
    ClickThen(*this, [this, isYes] { Answer(isYes); });
}

void DialogBottomMessage::Answer(bool isYes) {
    if (!std::exchange(awaitsAnswer_, false)) return;
    // After a yes to a question of the match its result follows.
    const bool isAboutTheMatch =
        messgaeType == BoardMessageType::DrawRequest || messgaeType == BoardMessageType::ResignConfirm;
    shouldShowBanner = !(isYes && isAboutTheMatch);
    HideDialog();
    if (messgaeType == BoardMessageType::DrawRequest) gameBoardSFSController->ReplyDrawRequest(isYes);
    if (messgaeType == BoardMessageType::ResignConfirm && isYes) gameBoardSFSController->TellServerToResign();
}

void DialogBottomMessage::HideDialog() {
    SlideTo(*gameObject, kParkedY).OnComplete([this] { AfterMessageHidden(); });
}

void DialogBottomMessage::AfterMessageHidden() {
    if (shouldShowBanner) gameBoardController->DisplayBannerAds();
    gameObject->SetActive(false);
}

}  // namespace hangars
