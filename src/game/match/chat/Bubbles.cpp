/*
 * Scales a chat bubble up, folds it again after a delay and switches it off; the fold and the
 * switch-off are separate timers that agree through kShowSeconds.
 */
#include "game/match/chat/Bubbles.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace hangars {
namespace {

constexpr float kShowSeconds = 4;
constexpr float kResizeSeconds = 0.3F;

}  // namespace

void PopUpBubble(GameObject& bubble, Vec3 foldedScale, Vec3 fullScale) {
    bubble.SetActive(true);
    bubble.localScale = foldedScale;
    tween::Scale(bubble, fullScale, kResizeSeconds).SetEase(Ease::OutBack).Replacing();
}

Tween& FoldBubbleLater(GameObject& bubble, Vec3 foldedScale) {
    return tween::Scale(bubble, foldedScale, kResizeSeconds)
        .SetEase(Ease::OutQuad)
        .SetDelay(kShowSeconds - kResizeSeconds);
}

Routine HideBubbleLater(GameObject* bubble, int* showsLeft) {
    // With shows at 0 and 1 seconds the count is 2; the first leaves 1 at 4 seconds, the second
    // reaches 0 at 5.
    ++*showsLeft;
    co_await Seconds(kShowSeconds);
    if (--*showsLeft == 0) bubble->SetActive(false);
}

}  // namespace hangars
