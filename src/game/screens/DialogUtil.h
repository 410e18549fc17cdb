#pragma once

#include "engine/Ref.h"

namespace hangars {

class DialogBase;

// Keeps at most one ordinary dialog open, and knows the last dialog shown on top of it. The engine owns it.
class DialogUtil {
public:
    static DialogUtil& GetInstance();

    // Switches the dialog that was open off at once, leaving its flags and the background as they are.
    void RefreshLastDialog(DialogBase& dialog);
    void CleanLastDialog() { lastDialog = nullptr; }
    void RefreshTopDialog(DialogBase& dialog);
    void Init() { CleanLastDialog(); }

    // `lastDialog` alone does not tell: it stays set when its dialog is switched off without a hide.
    bool IsDialogOpen() const;
    // The same, or a dialog on top is.
    bool IsAnyDialogOpen() const;

    Ref<DialogBase> lastDialog;
    Ref<DialogBase> lastTopDialog;
};

}  // namespace hangars
