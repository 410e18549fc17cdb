#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Required.h"
#include "game/online/PlayerDisplayController.h"

namespace hangars {

class ThrowItemController;

// The four seat panels of an online match. It knows which panel shows which colour now that the board has
// been turned for this device's seat. The match scene owns it.
class PlayerInfoController : public Component {
public:
    // Set by the scene. The panels go clockwise from the lower left, as the hangars of an unturned board do.
    std::array<PlayerDisplayController*, 4> playerDisplayControllerArray{};
    PlayerDisplayController::Avatars textureAvatars;
    Required<ThrowItemController> throwItemController{this, "throwItemController"};
    Required<ui::Label> lblNoActionLeft{this, "lblNoActionLeft"};
    std::vector<ui::Label*> lblMute;
    Required<GameObject> imgArrow1{this, "imgArrow1"};  // On my turn.
    Required<GameObject> imgArrow2{this, "imgArrow2"};  // On another player's.

    bool isMute = false;

    void Start() override;

    // Seating.
    void RotatePlayerInfo();
    void UpdatePlayerInfoDisplay(const Player& player, const Player& oppositePlayer);
    void UpdatePlayerInfoDisplayWithIndex(const Player& player, int Index);
    void HideEmptyPlayerInfo(const std::vector<std::shared_ptr<Player>>& players);
    // The panel that shows a colour, and the other way round.
    int PositionOf(MyColour colour) const;
    MyColour ColourAt(int position) const;
    PlayerDisplayController& PanelOf(MyColour colour) const;
    // Exchanges red and blue on a turned board.
    MyColour GetColour(MyColour colour) const;

    // The turn.
    void RefreshPlayerIndicator(bool isMyTurn);
    void ResetTimers();
    void UpdateTimer(MyColour colour, float amount);
    void ShowAutoPlayMark(MyColour colour);
    void HideAutoPlayMark(MyColour colour);

    // The warning that counts the rolls which may still be left to the countdown.
    void UpdateCountDownEndedChanceLeft(int chanceLeft);
    void HideCountDownEndedChanceLeft(bool bySetTransparency);
    bool IsShowingCountDownEndedChanceLeft() const;
    void RefreshCountDownEndedChanceLeftCounter();

    // The cards.
    void HidePlayerInfo();
    // Answers whether the back key had a card to fold.
    bool HidePlayerInfoForBackKey();
    // Whether a card is up, or on its way.
    bool IsShowingPlayerInfo() const;
    void RefreshMyDrawResignButtons(MyColour myColour, bool isMyTurn);
    // `playerIndex` is the number of a colour.
    void RefreshCoinDisplay(std::int64_t coins, int playerIndex);
    void FinishBuyThrowItemProcess();
    void RefreshThrowItemCounts() {}  // The panels themselves show no stock.
    static void SetThrowItemLable(const std::vector<ui::Label*>& labels, int count);

    // Talk.
    void ShowEmotion(MyColour colour, const std::string& emotionName);
    void ShowSentence(MyColour colour, const std::string& sentence, bool isDefinedMessage);
    void BtnMuteClicked();

private:
    void RefreshMuteLabels();

    bool isRotated = false;
};

}  // namespace hangars
