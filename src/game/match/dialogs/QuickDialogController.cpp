/*
 * Shows a short message that removes itself. Awake clears away older toasts and starts a routine
 * that fades in, waits and fades out, while SetText fits the background to the words.
 */
#include "game/match/dialogs/QuickDialogController.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr float kFadeTime = 0.3F;
constexpr float kStayTime = 1;
constexpr float kBackgroundAlpha = 0.8F;
constexpr Vec2 kPadding{40, 16};

}  // namespace

void QuickDialogController::Awake() {
    for (const auto& sibling : gameObject->Parent()->Children()) {
        // The new toast carries the same tag, so it has to leave itself out.
        if (sibling->tag == kTag && sibling.get() != gameObject) sibling->Destroy();
    }
    ImgBg->colour.a = 0;
    label->colour.a = 0;
    StartRoutine(ShowAndGo());
}

Routine QuickDialogController::ShowAndGo() {
    FadeTo(1);
    // The wait includes the fade in, so the text stands at full opacity for one second of 1.6 in
    // all.
    co_await Seconds(kFadeTime + kStayTime);
    FadeTo(0);
    co_await Seconds(kFadeTime);
    gameObject->Destroy();
}

void QuickDialogController::FadeTo(float opacity) {
    tween::To(*this, ImgBg->colour.a, kBackgroundAlpha * opacity, kFadeTime);
    tween::To(*this, label->colour.a, opacity, kFadeTime);
}

void QuickDialogController::SetText(std::string text) {
    label->SetText(std::move(text));
    // The padding is for both sides together, and the size is divided by the background's scale: a
    // text 200 wide at scale 2 needs (200 + 40) / 2 = 120.
    const Vec2 size = (label->PrintedSize() + kPadding) / Vec2(ImgBg->gameObject->localScale);
    ImgBg->size = {std::nearbyint(size.x), std::nearbyint(size.y)};
}

}  // namespace hangars
