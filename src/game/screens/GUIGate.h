#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Label;
}

class GUIJoinRoom;
class GUIMainMenu;

// The overlay that covers the screen while a scene loads or a match is sought or rejoined: a status text,
// running dots and, on request, a back button. Its object starts switched off.
class GUIGate : public Component {
public:
    // What a change of scene waits after ShowGate, so that nothing of it is seen.
    static constexpr float kSecondsToClose = 0.3F;

    void OnEnable() override;
    void Update() override;

    void ShowGate(bool isImmediately);
    void HideGate(bool isImmediately);
    // Takes a localized text. Call it after ShowGate, because a gate always comes on saying "loading".
    void SetMessage(std::string message);

    void ShowBackButton();
    void HideBackButton();
    void BtnBackClicked();

    void SetLabelPosition();
    void ShowLoadingInfo();
    void HideLoadingInfo();
    void HideLoadingInfoWithDisable();
    void DisableMe();
    void UpdateDots();

    // Where the back button leads. The match scene has neither.
    GUIMainMenu* guiMainMenu = nullptr;
    GUIJoinRoom* guiJoinRoom = nullptr;

    Required<ui::Label> lblStatus{this, "lblStatus"};
    Required<ui::Label> lblDoc{this, "lblDoc"};  // The dots.
    Required<GameObject> btnBack{this, "btnBack"};

private:
    Routine ShowGateCoroutine(bool isImmediately);

    std::string statusText;
    int dotCount = 0;
    float timeToChangeDots = 0.5F;
    float timeLeftToChangeDots = 0;
    bool isShowingLoadingInfo = false;
    bool isBackButtonActive = false;
};

}  // namespace hangars
