/*
 * Shows and hides the danger zone pop-up, keeping isDisplaying in step; hiding one that is already
 * hidden changes nothing.
 */
#include "game/menu/dialogs/DialogDangerZone.h"

#include "engine/GameObject.h"

namespace hangars {

void DialogDangerZone::ShowPopup() {
    gameObject->SetActive(true);
    isDisplaying = true;
    PopIn();
}

void DialogDangerZone::HidePopup() {
    if (!gameObject->ActiveSelf()) return;
    pageNotActive();
    isDisplaying = false;
    gameObject->SetActive(false);
}

}  // namespace hangars
