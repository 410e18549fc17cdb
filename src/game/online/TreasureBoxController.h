#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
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
    MainMenuSFSController* mainMenuSFSHandler = nullptr;
    GUIMainMenu* guiMainMenu = nullptr;
    DialogTreasureBox* dialogTreasureBox = nullptr;
    DialogMessage2* dialogMessage = nullptr;
    CoinEffectController* m_CoinEffectController = nullptr;
    std::string tbOpen = "treasure_open";
    std::string tbClose = "treasure_closed";
    ui::Sprite* imgTreasureBox = nullptr;
    ui::Label* lblTreasureBoxTimer = nullptr;
    ui::Label* lblTimer = nullptr;
    ui::Label* lblMessage = nullptr;
    GameObject* btnAction = nullptr;
    GameObject* btnHelp = nullptr;
    GameObject* imgFullGlow = nullptr;

    BoxStatus boxStatus = BoxStatus::CountingDown;
    bool isWaitingServerResponse = false;

    void OnEnable() override;
    void Update() override;

    void TreasureBoxClicked();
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
