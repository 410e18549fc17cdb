#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Required.h"
#include "game/services/DateText.h"
#include "rules/Rewards.h"

namespace hangars {

namespace net {
class Object;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui

class CoinEffectController;
class DialogMessage2;
class DialogTreasureBox;
class GUIMainMenu;
class MainMenuSFSController;

// The menu's treasure box, which fills with coins every four hours and must be restarted when it has been
// left alone for too long. The menu scene owns it.
class TreasureBoxController : public Component {
public:
    enum class BoxStatus { CountingDown = 0, ReadyToTakeCoins = 1, Expired = 2 };

    static constexpr int treasureBoxPeriod = rules::kTreasureBoxPeriodSeconds;
    static constexpr int treasureBoxExpireTime = rules::kTreasureBoxExpirySeconds;

    // Set by the scene. The widgets below the picture may be left out.
    Required<MainMenuSFSController> mainMenuSFSHandler{this, "mainMenuSFSHandler"};
    Required<GUIMainMenu> guiMainMenu{this, "guiMainMenu"};
    Required<DialogTreasureBox> dialogTreasureBox{this, "dialogTreasureBox"};
    Required<DialogMessage2> dialogMessage{this, "dialogMessage"};
    Required<CoinEffectController> m_CoinEffectController{this, "m_CoinEffectController"};
    std::string tbOpen = "treasure_open";
    std::string tbClose = "treasure_closed";
    Required<ui::Sprite> imgTreasureBox{this, "imgTreasureBox"};
    Required<ui::Label> lblTreasureBoxTimer{this, "lblTreasureBoxTimer"};
    Required<ui::Label> lblTimer{this, "lblTimer"};
    Required<ui::Label> lblMessage{this, "lblMessage"};
    Required<GameObject> btnAction{this, "btnAction"};
    Required<GameObject> btnHelp{this, "btnHelp"};
    Required<GameObject> imgFullGlow{this, "imgFullGlow"};

    BoxStatus boxStatus = BoxStatus::CountingDown;
    bool isWaitingServerResponse = false;

    void OnEnable() override;
    void Update() override;

    void TreasureBoxClicked();
    // The request is on its way. Unanswered, it ends as a refused one.
    void AwaitAnswer();
    void OnTreasureBoxTakeCoinsResponse(const net::Object& parameters);
    void OnTreasureBoxResetCountDownResponse(const net::Object& parameters);
    void StartCountDown();
    // Takes the server's "yyyy-MM-dd H:mm:ss". Any other text expires the box.
    void RefresTreasureBoxLastGetCoinsTime(std::string_view timeStr);

private:
    void CountDownFrom(WallTime lastGetTime);
    void UpdateTreasureBoxTimeDisplay();
    void ShowTimeLeft(int seconds);
    void ShowCountDownTimer();
    void ShowCallToAct();
    void ShowRefusal();

    WallTime treasureBoxLastGetTime = kEarliestTime;  // In the server's zone.
};

}  // namespace hangars
