#include "game/screens/GUIBase.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/services/AudioUtil.h"
#include "game/services/GameUtil.h"

namespace hangars {
namespace {

constexpr float kBottomStripDrop = 15;  // Grows with the square of the screen's extra height.

Tween& SlideTo(GameObject& page, float x) {
    const Vec3 from = page.localPosition;
    return tween::MoveLocal(page, {x, from.y, from.z}, GUIBase::kSlideSeconds).Replacing();
}

}  // namespace

void GUIBase::Awake() {
    gameUtil = &GameUtil::GetInstance();
    audioUtil = &AudioUtil::GetInstance();
    gameUtil->currentGamePage = this;
}

void GUIBase::OnEnable() {
    gameUtil = &GameUtil::GetInstance();
    gameUtil->currentGamePage = this;

    // Switched on without a slide, the page is still where its last slide left it: off the screen and deaf.
    if (isSwitchingPage && !isAboutToSlideIn_) {
        isSwitchingPage = false;
        gameObject->localPosition.x = 0;
    }
}

void GUIBase::Start() {
    if (itemsTop && itemsBottom) AdjustItemsPosittion(itemsTop, itemsBottom);
}

void GUIBase::AdjustItemsPosittion(GameObject* /*top*/, GameObject* bottom) {
    const float ratio = GameUtil::GetInstance().GetPositionRatio();
    if (ratio > 1 && bottom) bottom->localPosition.y -= kBottomStripDrop * ratio * ratio;
}

void GUIBase::SwitchPage(GUIBase& targetPage, bool isMoveToLeftSide) {
    // Otherwise two pages would stand in front, and the way back from one of them would lead nowhere.
    if (GameUtil::GetInstance().currentGamePage != this) return;
    const float exitX = isMoveToLeftSide ? -kSlideDistance : kSlideDistance;
    isSwitchingPage = true;
    targetPage.isSwitchingPage = true;
    SlideTo(*gameObject, exitX).OnComplete([this] { SetInactive(); });

    targetPage.isAboutToSlideIn_ = true;
    targetPage.gameObject->SetActive(true);
    targetPage.isAboutToSlideIn_ = false;
    // A target that was still sliding out has not been switched on anew, but it is in front again.
    GameUtil::GetInstance().currentGamePage = &targetPage;

    targetPage.gameObject->localPosition.x = -exitX;
    SlideTo(*targetPage.gameObject, 0).OnComplete([&targetPage] { targetPage.SetSwitchPageFalse(); });
}

void GUIBase::SetInactive() { gameObject->SetActive(false); }

void GUIBase::ReplaceCurrentPage() {
    GameUtil::GetInstance().currentGamePage->SetInactive();
    gameObject->SetActive(true);
}

void GUIBase::SetSwitchPageFalse() { isSwitchingPage = false; }

bool GUIBase::AcceptPress() {
    if (isSwitchingPage) return false;
    PlayClick();
    return true;
}

void GUIBase::Press(std::function<void()> action) {
    if (!AcceptPress()) return;
    AfterButtonDelay(*this, [this, action = std::move(action)] {
        if (!isSwitchingPage) action();
    });
}

void GUIBase::PressToSwitchPage(GUIBase& targetPage, bool isMoveToLeftSide) {
    Press([this, &targetPage, isMoveToLeftSide] { SwitchPage(targetPage, isMoveToLeftSide); });
}

}  // namespace hangars
