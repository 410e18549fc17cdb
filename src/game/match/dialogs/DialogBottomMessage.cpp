#include "game/match/dialogs/DialogBottomMessage.h"

#include <algorithm>
#include <iterator>

#include "engine/Tween.h"
#include "game/match/GameBoardController.h"
#include "game/match/chat/DialogChat.h"
#include "game/online/GameBoardSFSController.h"
#include "game/screens/Buttons.h"
#include "game/services/AdsUtil.h"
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
    {"draw_request", true, 10}, {"draw_rejected", false, 5},      {"resign_confirm", true, 5},
    {"draw_lapsed", false, 5},  {"draw_opponent_gone", false, 5},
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

void DialogBottomMessage::Awake() { AdsUtil::GetInstance().bannerPlaceTaker = gameObject; }

void DialogBottomMessage::ShowMessage(BoardMessageType type) {
    if (!IsAsking()) return Present(type);
    if (type != messgaeType && std::find(waiting_.begin(), waiting_.end(), type) == waiting_.end()) {
        waiting_.push_back(type);
    }
}

// Until its answer has gone out, a question is asking, also while it slides away because its time is up.
bool DialogBottomMessage::IsAsking() const {
    return gameObject->ActiveSelf() && awaitsAnswer_ && PromptOf(messgaeType).isQuestion;
}

void DialogBottomMessage::Present(BoardMessageType type) {
    StopAllRoutines();  // Of a notice that gives way.
    messgaeType = type;
    awaitsAnswer_ = true;
    chosen_.reset();
    isHiding_ = false;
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

void DialogBottomMessage::WithdrawDrawRequest() {
    std::erase(waiting_, BoardMessageType::DrawRequest);
    if (!IsAsking() || messgaeType != BoardMessageType::DrawRequest) return;
    StopAllRoutines();
    awaitsAnswer_ = false;
    if (!isHiding_) HideDialog();
}

// A question that nobody has answered is refused once it has gone, so that a tap on it until then counts.
Routine DialogBottomMessage::AutoHideDialog(float seconds) {
    co_await Seconds(seconds);
    if (!chosen_ && !isHiding_) HideDialog();
}

void DialogBottomMessage::AnswerAfterClick(bool isYes) {
    if (!awaitsAnswer_ || chosen_) return;
    chosen_ = isYes;
    ClickThen(*this, [this] { Answer(*chosen_); });
}

void DialogBottomMessage::Answer(bool isYes) {
    if (!std::exchange(awaitsAnswer_, false)) return;
    // After a yes to a question of the match its result follows, and nothing else is to be asked.
    const bool isAboutTheMatch =
        messgaeType == BoardMessageType::DrawRequest || messgaeType == BoardMessageType::ResignConfirm;
    shouldShowBanner = !(isYes && isAboutTheMatch);
    if (!shouldShowBanner) waiting_.clear();
    if (!isHiding_) HideDialog();
    if (messgaeType == BoardMessageType::DrawRequest) gameBoardSFSController->ReplyDrawRequest(isYes);
    if (messgaeType == BoardMessageType::ResignConfirm && isYes) gameBoardSFSController->TellServerToResign();
}

void DialogBottomMessage::HideDialog() {
    isHiding_ = true;
    SlideTo(*gameObject, kParkedY).OnComplete([this] { AfterMessageHidden(); });
}

void DialogBottomMessage::AfterMessageHidden() {
    Answer(chosen_.value_or(false));
    isHiding_ = false;
    gameObject->SetActive(false);
    if (!waiting_.empty() && gameBoardController->status != GameStatus::Ended) {
        const BoardMessageType next = waiting_.front();
        waiting_.erase(waiting_.begin());
        return Present(next);
    }
    waiting_.clear();
    if (shouldShowBanner) gameBoardController->DisplayBannerAds();
}

}  // namespace hangars
