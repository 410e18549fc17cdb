/*
 * Shows one message at a time, either for two seconds or until it is closed, with an optional
 * sound, close button and black curtain. Each new message replaces the one before it.
 */
#include "game/wheel/DialogMessage.h"

#include "game/screens/Buttons.h"
#include "game/wheel/AudioController.h"
#include "game/wheel/GameManager.h"
#include "ui/Label.h"

namespace hangars {
namespace {

constexpr float kSecondsShown = 2;

}  // namespace

void DialogMessage::ShowMessage(std::string message, std::string_view soundEffect, bool isPermanent,
                                bool showBtnClose) {
    gameObject->SetActive(true);
    // Cancels the timer of the message before. Without this, a message shown 1.5 seconds after
    // another would vanish after half a second.
    StopAllRoutines();
    if (!soundEffect.empty()) AudioController::Instance().PlaySound(soundEffect);
    txtMessage->SetText(std::move(message));
    goBtnClose->SetActive(showBtnClose);
    if (!isPermanent) StartRoutine(CloseAfterAWhile());
}

Routine DialogMessage::CloseAfterAWhile() {
    co_await Seconds(kSecondsShown);
    ForceClose();
}

void DialogMessage::ShowMessageWithBlackCurtain(std::string message, bool showBtnClose) {
    ShowMessage(std::move(message), /*soundEffect=*/{}, /*isPermanent=*/true, showBtnClose);
    goBlackCurtain->SetActive(true);
}

void DialogMessage::ForceClose() {
    // Hidden here too, since ShowMessage never touches the curtain.
    goBlackCurtain->SetActive(false);
    gameObject->SetActive(false);
}

void DialogMessage::BtnCloseClicked() {
    PlayClick();
    if (GameManager* manager = GameManager::Find()) manager->ExitToMainScene();
}

}  // namespace hangars
