#pragma once

#include "engine/Ref.h"

namespace hangars {

class DialogBase;

// Keeps at most one ordinary dialog open. The engine owns it.
class DialogUtil {
public:
    static DialogUtil& GetInstance();

    // Switches the dialog that was open off at once, leaving its flags and the background as they are.
    void RefreshLastDialog(DialogBase& dialog);
    void CleanLastDialog() { lastDialog = nullptr; }

    Ref<DialogBase> lastDialog;
};

}  // namespace hangars
