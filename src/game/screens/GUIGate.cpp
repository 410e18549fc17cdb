/*
 * Drives an overlay that slides in from the side and out again, or comes and goes at once.
 * ShowGate switches the object on, which resets the texts through OnEnable if it was off, and a
 * routine places the gate and calls ShowLoadingInfo once it stands. HideGate takes the back button
 * away first and ends in HideLoadingInfoWithDisable. Update runs the dots and reads the back key.
 */
#include "game/screens/GUIGate.h"

#include <array>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/screens/Buttons.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr float kSlideSeconds = 0.2F;
constexpr Vec3 kShown{0, 0, 0};
constexpr Vec3 kBesideScreen{767, 0, 0};
constexpr Vec3 kParked{0, 740, 0};
constexpr std::array kDots = {"...", ".", ".."};

}  // namespace

void GUIGate::OnEnable() {
    HideLoadingInfo();
    // Has to follow HideLoadingInfo, which clears the flag and would leave the dots standing
    // still.
    isShowingLoadingInfo = true;
    lblStatus->SetText(ui::Localize("loading"));
    UpdateDots();
    // Offered as the gate was leaving, it would stay for whatever brings the gate up next.
    HideBackButton();
}

void GUIGate::Update() {
    if (isShowingLoadingInfo) UpdateDots();
    if (isBackButtonActive && BackKeyReleased()) BtnBackClicked();
}

void GUIGate::ShowGate(bool isImmediately) {
    Tweens::Get().KillAllOf(*gameObject);  // A hide that is under way would switch the gate off again.
    gameObject->SetActive(true);
    StartRoutine(ShowGateCoroutine(isImmediately));
}

Routine GUIGate::ShowGateCoroutine(bool isImmediately) {
    gameObject->localPosition = isImmediately ? kShown : kBesideScreen;
    if (!isImmediately) {
        tween::MoveLocal(*gameObject, kShown, kSlideSeconds).SetEase(Ease::OutSine);
        co_await Seconds(kSlideSeconds);
    }
    ShowLoadingInfo();
}

void GUIGate::HideGate(bool isImmediately) {
    if (!gameObject->ActiveSelf()) return;
    // A slide in that is still running would pull the gate back onto the screen.
    Tweens::Get().KillAllOf(*gameObject);
    HideBackButton();
    if (isImmediately) {
        HideLoadingInfoWithDisable();
        gameObject->localPosition = kParked;
        return;
    }
    // A gate hidden in the middle of its slide jumps to its full place first, so the way out is
    // always the whole 767 units.
    gameObject->localPosition = kShown;
    tween::MoveLocal(*gameObject, kBesideScreen, kSlideSeconds).SetEase(Ease::InSine).OnComplete([this] {
        HideLoadingInfoWithDisable();
    });
}

void GUIGate::SetMessage(std::string message) {
    statusText = std::move(message);
    lblStatus->SetText(statusText);
    SetLabelPosition();
}

void GUIGate::ShowBackButton() {
    btnBack->SetActive(true);
    isBackButtonActive = true;
}

// The back key goes with the button: once the gate is on its way out, the page behind it has taken over.
void GUIGate::HideBackButton() {
    btnBack->SetActive(false);
    isBackButtonActive = false;
}

// An open join page handles the press itself; otherwise the main menu is switched on. With neither
// set, the gate just slides away.
void GUIGate::BtnBackClicked() {
    if (guiJoinRoom && guiJoinRoom->gameObject->ActiveSelf()) {
        guiJoinRoom->BtnBackClicked();
    } else if (guiMainMenu) {
        guiMainMenu->gameObject->SetActive(true);
    }
    HideGate(false);
}

void GUIGate::SetLabelPosition() {
    // Only an empty message is replaced, so SetMessage with an empty text shows "loading" and not
    // a blank label.
    if (!statusText.empty()) return;
    statusText = ui::Localize("loading");
    lblStatus->SetText(statusText);
}

void GUIGate::ShowLoadingInfo() {
    SetLabelPosition();
    isShowingLoadingInfo = true;
}

void GUIGate::HideLoadingInfo() {
    lblStatus->SetText("");
    lblDoc->SetText("");
    isShowingLoadingInfo = false;
}

void GUIGate::HideLoadingInfoWithDisable() {
    HideLoadingInfo();
    DisableMe();
}

void GUIGate::DisableMe() { gameObject->SetActive(false); }

// The time left starts at 0, so the first frame that takes any time shows "...", followed by "."
// and ".." at intervals of about half a second. The timer is set anew and not caught up, so a long
// frame moves the dots by one step only.
void GUIGate::UpdateDots() {
    timeLeftToChangeDots -= Clock::Get().deltaTime;
    if (timeLeftToChangeDots >= 0) return;
    timeLeftToChangeDots = timeToChangeDots;
    lblDoc->SetText(kDots[dotCount]);
    dotCount = (dotCount + 1) % static_cast<int>(kDots.size());
}

}  // namespace hangars
