#pragma once

#include <string>

#include "engine/Required.h"
#include "game/online/OnlineEnums.h"
#include "game/screens/GUIBase.h"
#include "rules/GameType.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class AdsUtil;
class AudioSource;
class DialogDailyRewards;
class DialogExit;
class DialogFreeCoin;
class DialogLoading;
class DialogMessage2;
class DialogTreasureBox;
class GUIGate;
class GUIJoinRoom;
class GUIOptions;
class GUIRank;
class GUIRooms;
class GUISettings;
class GUIShop;
class MainMenuSFSController;
class PanNews;
class Player;
class TreasureBoxController;

// The first page, and the hub to which the others return. On its first frame and after every login it sends
// the player on to wherever the last scene asked for. The menu scene owns it, on the object "GUIMainMenu".
class GUIMainMenu : public GUIBase {
public:
    // The results of a social login. Any other means that it was cancelled.
    static constexpr int kLoginFailed = 0;
    static constexpr int kLoginSucceeded = 1;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void LoadMyInfoLocally();
    void UpdateCoinText();
    void ShowNews();

    void BtnLocalClicked();
    void BtnRankingClicked();
    void BtnShopClicked();
    void BtnSettingsClicked();
    void BtnSubmitOpinionClicked();
    void OnClickFreeCoin();
    void OnClickTreasureboxUI();
    void OnClickLuckySpin();

    // Going online, and going on from here (GUIMainMenuOnline.cpp).
    void BtnOnlineClicked();
    void AfterLoggedIn(const Player* player, ReConnectionType reconnectionType);
    void RedirectPage();
    // The GameType of the last online match while it can be rejoined, and otherwise -1.
    int GotLastRoomData(bool checkAutoRejoinOnQuitGame);
    void AutoRejoinGame(GameType gametype);

    // The server line of a developer build.
    void RefreshPlayerCount(int playerCount);
    Routine RefreshServerInfo();
    void RefreshServerInfoNow();

    // The social login, for which the scene offers no button.
    void BtnFacebookClicked();
    void FacebookLoginResult(int resultCode);
    void FacebookLogout();
    void RefreshFacebookButton() {}
    void RefreshMyPhoto() {}

    Required<MainMenuSFSController> mainMenuSFSController{this, "mainMenuSFSController"};
    Required<AudioSource> audioSource{this, "audioSource"};
    Required<GUIGate> guiGate{this, "guiGate"};

    Required<GUIJoinRoom> guiJoinRoom{this, "guiJoinRoom"};
    Required<GUISettings> guiSettings{this, "guiSettings"};
    Required<GUIShop> guiShop{this, "guiShop"};
    Required<GUIRooms> guiRooms{this, "guiRooms"};
    Required<GUIOptions> guiOptions{this, "guiOptions"};
    Required<GUIRank> guiRank{this, "guiRank"};

    Required<DialogLoading> dialogLoading{this, "dialogLoading"};
    Required<DialogFreeCoin> dialogFreeCoin{this, "dialogFreeCoin"};
    Required<DialogTreasureBox> dialogTreasureBox{this, "dialogTreasureBox"};
    Required<DialogDailyRewards> dialogDailyRewards{this, "dialogDailyRewards"};
    Required<DialogMessage2> dialogMessage{this, "dialogMessage"};
    Required<DialogMessage2> dialogStartLocalGame{this, "dialogStartLocalGame"};
    Required<PanNews> panNews{this, "panNews"};
    Required<DialogExit> dialogExit{this, "dialogExit"};
    Required<GameObject> Cover{this, "Cover"};  // Swallows taps while one of the coin pop-ups is open.

    Required<GameObject> buttonsMain{this, "buttonsMain"};
    Required<GameObject> buttonsBottom{this, "buttonsBottom"};
    Required<TreasureBoxController> TreasureBoxControllerIns{this, "TreasureBoxControllerIns"};
    Required<ui::Sprite> imgPhoto{this, "imgPhoto"};
    std::string defaultPhoto;
    Required<ui::Label> lblPlayerName{this, "lblPlayerName"};
    Required<ui::Label> lblCoins{this, "lblCoins"};
    Required<ui::Label> lblServerInfo{this, "lblServerInfo"};

private:
    void TakeOverGate();
    void SpreadButtons();
    bool IsCovered() const;

    void NewLocalGame();
    void ContinueGame();
    Routine GoToGameSceneWithDelay();
    void GoToRankingPage();
    void GoToShop();

    void GoOnFromHere();
    void OpenTargetPage();
    void SlideFromFrontTo(GUIBase& page);
    void RemindOfDailyAward();
    Routine ShowNewsLater();

    bool hasStarted = false;
    AdsUtil* adsUtil = nullptr;
    bool isHoldingGate_ = false;  // The scene loaded behind the gate, which waits for the redirect.
};

}  // namespace hangars
