/*
 * Shows and hides a pop-up by tweening its panel and, for ordinary dialogs, a background.
 * ShowDialog registers the dialog with DialogUtil and switches its object on; the first show is
 * left to Start, later ones go straight to ShowDialogNow and on to PopIn. HideDialog stops what is
 * running and leaves at once or with an animation, and both ways end in AfterDialogMovedAway. A
 * pop-in changes a default shared by all new tweens, which pageActive, StopAnimation and OnDestroy
 * put back.
 */
#include "game/screens/DialogBase.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Tween.h"
#include "game/screens/DialogUtil.h"

namespace hangars {
namespace {

constexpr const char* kBackgroundFade = "bgAlpha";
constexpr const char* kOwnFade = "selfAlpha";

constexpr float kPopInSeconds = 0.1F;
constexpr float kPopOutSeconds = 0.2F;
constexpr float kDropSeconds = 0.4F;
constexpr float kBackgroundSeconds = 0.2F;
constexpr float kLateBackgroundDelay = 0.4F;
constexpr float kShrunkScale = 0.95F;

Vec3 ScaleOf(const GameObject& object, float scale) { return {scale, scale, object.localScale.z}; }

// Sets the start value at once, so the background has it before the tween's first step. The id
// lets ShowDialogNow stop a fade that another dialog began.
Tween& FadeBackground(GameObject& background, float from, float to, float seconds) {
    float& alpha = background.Get<DrawGroup>()->alpha;
    alpha = from;
    return tween::To(background, alpha, to, seconds).SetId(kBackgroundFade);
}

}  // namespace

// Until this has run, ShowDialog leaves the show itself to it, so the first show does not happen
// twice.
void DialogBase::Start() {
    ShowDialogNow();
    hasStarted = true;
}

// The tween default is global and would outlast a dialog destroyed in the middle of its pop-in.
void DialogBase::OnDestroy() { EndPopIn(); }

void DialogBase::ShowDialog(bool _immediately, bool _isTopDialog) {
    showImmediately = _immediately;
    isTopDialog = _isTopDialog;
    StopAnimation();
    DialogUtil& dialogUtil = DialogUtil::GetInstance();
    isTopDialog ? dialogUtil.RefreshTopDialog(*this) : dialogUtil.RefreshLastDialog(*this);
    gameObject->SetActive(true);
    if (hasStarted) ShowDialogNow();
}

void DialogBase::ShowDialogNow() {
    isDisplaying = true;
    if (!isTopDialog && imgBackground) {
        // The dialog before this one may still be about to switch the background off.
        Tweens::Get().Kill(kBackgroundFade);
        imgBackground->SetActive(true);
        FadeBackground(*imgBackground, 0, 1, kBackgroundSeconds).IgnoreTimeScale();
    }
    if (!gameObject->Get<DrawGroup>()) return;
    gameObject->localPosition.y = 0;
    PopIn();
}

void DialogBase::PopIn() {
    DrawGroup* panel = gameObject->Get<DrawGroup>();
    if (!panel) return;
    // Has to come before the flag and the default are set, because EndPopIn in here clears both.
    StopAnimation();
    isPoppingIn_ = true;
    // Both tweens below are made under this default. With time stopped, the panel would otherwise
    // stay at alpha 0.
    Tweens::Get().defaultIgnoresTimeScale = true;

    panel->alpha = 0;
    fade_ = &tween::To(*this, panel->alpha, 1, kPopInSeconds).SetId(kOwnFade);

    gameObject->localScale = ScaleOf(*gameObject, kShrunkScale);
    motion_ = &tween::Scale(*gameObject, ScaleOf(*gameObject, 1), kPopInSeconds);
    // The growth, not the fade, marks the end of the show: pageActive sets isActive and restores
    // the tween default.
    motion_->OnComplete([this] { pageActive(); });
    if (!showImmediately) motion_->InFixedSteps();
}

void DialogBase::EndPopIn() {
    // The exchange lets this be called at any time: without a pop-in of this dialog under way, the
    // default is left alone.
    if (std::exchange(isPoppingIn_, false)) Tweens::Get().defaultIgnoresTimeScale = false;
}

// A show or hide takes over from the one before, whose ending would otherwise undo it.
void DialogBase::StopAnimation() {
    if (fade_) fade_->Kill();
    if (motion_) motion_->Kill();
    EndPopIn();
}

void DialogBase::HideDialog(bool immediately) {
    // A dialog that RefreshLastDialog has switched off stops here. Otherwise it would fade the
    // background that its successor is using.
    if (!gameObject->ActiveSelf()) return;
    isActive = false;
    StopAnimation();
    if (immediately) {
        HideAtOnce();
    } else {
        HideWithAnimation();
    }
}

void DialogBase::HideAtOnce() {
    // This switches the object off, but the fade below runs on the background's own object.
    AfterDialogMovedAway();
    // The background stays for one fixed step, so that it does not flicker when another dialog follows.
    if (!isTopDialog && imgBackground && imgBackground->ActiveSelf()) FadeBackgroundAway(0);
}

void DialogBase::HideWithAnimation() {
    if (DrawGroup* panel = gameObject->Get<DrawGroup>()) {
        // Starts from the alpha the panel has now: one that is hidden at 0.4 fades from 0.4 to 0
        // and does not flash up first.
        fade_ = &tween::To(*this, panel->alpha, 0, kPopOutSeconds).SetId(kOwnFade).InFixedSteps();
        motion_ =
            &tween::Scale(*gameObject, ScaleOf(*gameObject, kShrunkScale), kPopOutSeconds).InFixedSteps();
    } else {
        const Vec3 from = gameObject->localPosition;
        motion_ =
            &tween::MoveLocal(*gameObject, {from.x, -hidePosY, from.z}, kDropSeconds).SetEase(Ease::InBack);
    }
    motion_->OnComplete([this] { AfterDialogMovedAway(); });
    if (imgBackground) FadeBackgroundAway(kBackgroundSeconds);
}

// The callback holds only the background, as this dialog may be off by then. ShowDialogNow can
// kill the tween by its id, and the background then stays on.
void DialogBase::FadeBackgroundAway(float seconds) {
    GameObject& background = *imgBackground;
    FadeBackground(background, 1, 0, seconds).Replacing().InFixedSteps().OnComplete([&background] {
        background.SetActive(false);
    });
}

void DialogBase::AfterDialogMovedAway() {
    isDisplaying = false;
    // Another dialog may have taken this one's place while it was on its way out.
    DialogUtil& dialogUtil = DialogUtil::GetInstance();
    if (dialogUtil.lastDialog == this) dialogUtil.CleanLastDialog();
    gameObject->SetActive(false);
}

void DialogBase::ShowBackground() {
    imgBackground->SetActive(true);
    FadeBackground(*imgBackground, 0, 1, kBackgroundSeconds).InFixedSteps();
}

Routine DialogBase::ShowBackgroundLater() {
    co_await Seconds(kLateBackgroundDelay);
    ShowBackground();
}

void DialogBase::HideBackground() {
    if (imgBackground) imgBackground->SetActive(false);
}

Routine DialogBase::HideBackground(float delay) {
    co_await Seconds(delay);
    // Read after the wait, so a dialog that was shown again as a top dialog in the meantime leaves
    // the background alone.
    if (!isTopDialog) HideBackground();
}

// Goes past AfterDialogMovedAway, so isDisplaying and DialogUtil's lastDialog keep their values.
void DialogBase::HideMeWithoutBackground() { gameObject->SetActive(false); }

void DialogBase::pageActive() {
    isActive = true;
    isPoppingIn_ = false;
    Tweens::Get().defaultIgnoresTimeScale = false;
}

void DialogBase::pageNotActive() { isActive = false; }

}  // namespace hangars
