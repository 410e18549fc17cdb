#pragma once

#include "engine/Required.h"
#include "game/screens/DialogBase.h"

namespace hangars {

// Asks before quitting, below an advert for those who see adverts. The menu scene owns it, on the object
// "DialogExit".
class DialogExit : public DialogBase {
public:
    void OnEnable() override;
    void OnDisable() override;

    void BtnYesClicked();
    void BtnNoClicked();

    Required<GameObject> transContainer{
        this, "transContainer"};  // All that is seen of the dialog; it moves down for the advert.
};

}  // namespace hangars
