/*
 * Fills the message box from a Notice or from ready texts and shows it through DialogBase. A press
 * on a button, or the back key when there is only one, goes to Answer, which waits for the button
 * delay, runs the action with the caption and hides the box. A show clears isAnswered_, and Answer
 * checks it before and after the action.
 */
#include "game/screens/DialogMessage2.h"

#include "engine/GameObject.h"
#include "ui/Label.h"

namespace hangars {

void DialogMessage2::Update() {
    if (isActive && !button2->ActiveSelf() && BackKeyReleased()) Btn1Clicked();
}

void DialogMessage2::Show(const Notice& notice) {
    ShowDialog(notice.TitleText(), notice.BodyText(), notice.Captions(), notice.ClickAction());
}

void DialogMessage2::ShowOnTop(const Notice& notice) {
    ShowDialog(notice.TitleText(), notice.BodyText(), notice.Captions(), notice.ClickAction(),
               /*_immediately=*/false, /*_isTopDialog=*/true);
}

void DialogMessage2::ShowDialog(const std::string& title, const std::string& message,
                                std::vector<std::string> _buttonNames, ClickAction _onClickAction,
                                bool _immediately, bool _isTopDialog) {
    lblTitle->SetText(title);
    imgUntitled->SetActive(title.empty());
    lblMessage->SetText(message);
    buttonNames = std::move(_buttonNames);
    onClickAction = std::move(_onClickAction);
    isAnswered_ = false;

    // An empty list leaves the buttons as the last message had them, and a press then passes on an
    // empty caption.
    if (!buttonNames.empty()) {
        const bool hasTwo = buttonNames.size() > 1;
        lblButton1->SetText(buttonNames[0]);
        if (hasTwo) lblButton2->SetText(buttonNames[1]);
        button1->localPosition.x = hasTwo ? kButtonPairOffset : 0;
        button2->SetActive(hasTwo);
    }
    DialogBase::ShowDialog(_immediately, _isTopDialog);
}

void DialogMessage2::Btn1Clicked() { Answer(0); }

void DialogMessage2::Btn2Clicked() { Answer(1); }

// Each message is answered once. A new one, which the action itself may show, is left standing.
void DialogMessage2::Answer(std::size_t button) {
    if (isAnswered_) return;
    isAnswered_ = true;
    const std::string caption = button < buttonNames.size() ? buttonNames[button] : "";
    // The action is copied now, because a message shown during the delay replaces onClickAction.
    AfterButtonDelay(*this, [this, caption, action = onClickAction] {
        if (action) action(caption);
        if (isAnswered_) HideDialog(false);
    });
}

}  // namespace hangars
