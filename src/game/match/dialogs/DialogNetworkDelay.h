#pragma once

#include "engine/Required.h"
#include "game/screens/DialogBase.h"

namespace hangars {

namespace ui {
class Label;
}

class GameBoardSFSController;

// Says that the server has stopped answering. Unless the match driver takes it down first, it has the driver
// reconnect after a few seconds, or at once from its button. The match scene owns it.
class DialogNetworkDelay : public DialogBase {
public:
    // Set by the scene.
    Required<GameBoardSFSController> gameBoardSFSController{this, "gameBoardSFSController"};
    Required<ui::Label> lblDots{this, "lblDots"};
    Required<GameObject> btnEnd{this, "btnEnd"};

    void OnEnable() override;
    void Update() override;

    void BtnEndClicked();

private:
    Routine RejoinAfter(float seconds);

    int dotCount = 0;
    float timeToChangeDots = 0.5F;
    float timeLeftToChangeDots = 0;
};

}  // namespace hangars
