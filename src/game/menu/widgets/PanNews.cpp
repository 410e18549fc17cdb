/*
 * Unfolds and closes the news panel. The object's own active state tells whether it is open, and
 * the news button is shown exactly when the panel is not, once either method has run.
 */
#include "game/menu/widgets/PanNews.h"

#include "engine/GameObject.h"
#include "engine/Pointer.h"
#include "engine/Tween.h"
#include "game/screens/Buttons.h"
#include "game/services/APIUtil.h"
#include "platform/Platform.h"
#include "ui/Label.h"

namespace hangars {
namespace {

constexpr float kUnfoldSeconds = 0.4F;
constexpr float kFoldedScale = 0.01F;

}  // namespace

void PanNews::ShowNews() {
    if (gameObject->ActiveSelf()) return;

    APIUtil& api = APIUtil::GetInstance();
    if (api.HasNews()) {
        lblTitle->SetText(api.newsTitle);
        lblContent->SetText(api.newsContent);
        // Cleared only when there was news to show.
        api.hasPendingNews = false;
    } else {
        lblTitle->SetKey("no_news");
    }

    btnNews->SetActive(false);
    // Starts almost at nothing, from wherever the panel is parked, so that the two tweens move and
    // grow it together.
    gameObject->localScale = {kFoldedScale, kFoldedScale, gameObject->localScale.z};
    gameObject->SetActive(true);
    tween::MoveLocal(*gameObject, {kOpenPosition, 0}, kUnfoldSeconds).SetEase(Ease::InOutBack);
    tween::Scale(*gameObject, {1, 1, 1}, kUnfoldSeconds).SetEase(Ease::InOutBack);
}

void PanNews::Update() {
    if (PageBackKeyReleased()) BtnCloseClicked();
}

void PanNews::BtnCloseClicked() {
    PlayClick();
    btnNews->SetActive(true);
    gameObject->SetActive(false);
    // An unfolding cut short must be stopped before the panel is parked, or its tweens could go on
    // moving it.
    Tweens::Get().KillAllOf(*gameObject);
    gameObject->localPosition = {kParkedPosition, gameObject->localPosition.z};
}

void PanNews::OnLinkClicked() {
    const std::string link = lblContent->LinkAt(Pointer::Get().WorldPosition());
    if (!link.empty()) platform::Platform::Get().OpenOutsideUrl(link);
}

}  // namespace hangars
