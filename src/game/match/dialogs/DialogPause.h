#pragma once

#include "engine/Required.h"
#include "game/screens/DialogBase.h"

namespace hangars {

namespace ui {
class Sprite;
class Toggle;
}  // namespace ui

class GameBoardController;
class GameUtil;

// The settings of the match in progress, each of which takes effect and is saved at once. A local game stands
// still behind it; an online match runs on. The match scene owns it.
class DialogPause final : public DialogBase {
public:
    // Set by the scene.
    Required<GameBoardController> gameController{this, "gameController"};
    Required<ui::Toggle> chkShakeToRoll{this, "chkShakeToRoll"};
    Required<ui::Toggle> chkEnableZoom{this, "chkEnableZoom"};
    Required<ui::Sprite> btnAudio{this, "btnAudio"};
    Required<GameObject> panOnline{this, "panOnline"};
    // What only a local game has.
    Required<GameObject> panOffline{this, "panOffline"};
    Required<ui::Toggle> chkAutoZoomOut{this, "chkAutoZoomOut"};
    Required<ui::Toggle> chkAutoRoll{this, "chkAutoRoll"};
    Required<ui::Toggle> chkDualDice{this, "chkDualDice"};
    Required<ui::Sprite> btnSpeed{this, "btnSpeed"};
    Required<ui::Sprite> btnDiceKind{this, "btnDiceKind"};

    bool enableDualDice = false;

    // The scene binds every control through this: the controls answer only while the dialog is up, for a tap
    // as it closes would change the game that has resumed.
    using Control = void (DialogPause::*)();
    void Answer(Control control);

    // Whether the screen has room for a second dice control.
    static bool OffersDualDice();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void BtnContinueClicked();
    void BtnBackToMainMenuClicked();
    void OnInterstitialClosed();

    void ChkShakeToRollClicked();
    void ChkEnableZoomClicked();
    void ChkAutoZoomOutClicked();
    void BtnAudioOnClicked() { SetMute(false); }
    void BtnAudioOffClicked() { SetMute(true); }
    void BtnSpeedClicked() { SetSpeed(1 - speed); }
    void BtnSpeedNormalClicked() { ChooseSpeed(0); }
    void BtnSpeedFastClicked() { ChooseSpeed(1); }
    void BtnDice2DOnClicked() { ChooseDice(/*is3D=*/false); }
    void BtnDice3DOnClicked() { ChooseDice(/*is3D=*/true); }
    void BtnDualControlClicked();
    void BtnAutoRollClicked();

private:
    void InitCheckboxes();
    void RefreshSwitches();
    void SetMute(bool isMute);
    void ChooseSpeed(int chosen);
    void SetSpeed(int chosen);
    void ChooseDice(bool is3D);

    GameUtil* gameUtil = nullptr;
    bool changedZoomSetting = false;
    int speed = 0;  // 0 is normal and 1 fast.
};

}  // namespace hangars
