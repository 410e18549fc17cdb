#include "game/menu/dialogs/DialogExit.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/services/AdsExitUtil.h"
#include "game/services/AdsUtil.h"

namespace hangars {
namespace {

// The advert has a fixed size in inches, so it covers more of a small screen.
constexpr float kLargeScreenInches = 6;
constexpr float kLargeScreenY = -20;
constexpr float kSmallScreenY = -150;
constexpr float kUnmovedAboveY = -10;

}  // namespace

void DialogExit::OnEnable() {
    if (!AdsUtil::GetInstance().displayAds) return;
    AdsExitUtil::GetInstance().DisplayAds();
    float& y = transContainer->localPosition.y;
    if (y > kUnmovedAboveY) y = AdsUtil::ScreenInches() >= kLargeScreenInches ? kLargeScreenY : kSmallScreenY;
}

// Also when another dialog takes its place.
void DialogExit::OnDisable() { AdsExitUtil::GetInstance().HideBannerAds(); }

void DialogExit::BtnYesClicked() {
    ClickThen(*this, [] { Engine::Current().Quit(); });
}

void DialogExit::BtnNoClicked() {
    ClickThen(*this, [this] {
        AdsExitUtil::GetInstance().HideBannerAds();
        HideDialog(/*immediately=*/false);
    });
}

}  // namespace hangars
