/*
 * Records which dialogs were shown last, so that a new ordinary one switches its predecessor off.
 */
#include "game/screens/DialogUtil.h"

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "game/screens/DialogBase.h"

namespace hangars {

DialogUtil& DialogUtil::GetInstance() { return Service<DialogUtil>(); }

void DialogUtil::RefreshLastDialog(DialogBase& dialog) {
    // A dialog that is shown again while it is still registered must not switch itself off.
    if (lastDialog && lastDialog != &dialog) lastDialog->gameObject->SetActive(false);
    lastDialog = &dialog;
}

void DialogUtil::RefreshTopDialog(DialogBase& dialog) { lastTopDialog = &dialog; }

bool DialogUtil::IsDialogOpen() const { return lastDialog && lastDialog->gameObject->ActiveInHierarchy(); }

bool DialogUtil::IsAnyDialogOpen() const {
    return IsDialogOpen() || (lastTopDialog && lastTopDialog->gameObject->ActiveInHierarchy());
}

}  // namespace hangars
