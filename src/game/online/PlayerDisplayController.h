#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Required.h"
#include "rules/MyColour.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class DialogPlayerInfo;
class GameUtil;
class Player;

// The panel of one seat in an online match: who it is, its timer, and the bubbles of what it says. The match
// scene owns it, and PlayerInfoController decides which seat it shows.
class PlayerDisplayController : public Component {
public:
    using Avatars = std::array<std::string, 4>;  // By colour.

    // Set by the scene.
    Required<DialogPlayerInfo> dialogPlayerInfo{this, "dialogPlayerInfo"};
    Required<ui::Sprite> imgBoxBorder{this, "imgBoxBorder"};
    Required<ui::Sprite> imgPhoto{this, "imgPhoto"};
    Required<ui::Sprite> imgRibbon{this, "imgRibbon"};
    Required<ui::Label> lblName{this, "lblName"};
    Required<ui::Label> lblRecord{this, "lblRecord"};
    Required<ui::Sprite> imgTimeBar{this, "imgTimeBar"};
    Required<ui::Label> lblTimer{this, "lblTimer"};
    Required<GameObject> imgAutoPlay{this, "imgAutoPlay"};
    Required<ui::Sprite> imgEmotion{this, "imgEmotion"};
    Required<ui::Sprite> imgMessageBG{
        this, "imgMessageBG"};  // Drawn for the upper left panel, and mirrored for the others.
    Required<ui::Label> lblChatMessage{this, "lblChatMessage"};

    // On a turned two-player board each panel shows the opposite player.
    void InitDisplay(GameUtil& gameUtil, const Player& player, const Player& oppositePlayer,
                     const Avatars& avatars, bool Is4XMode);
    void SetStyle(MyColour colour);
    void RotatePlayerInfo() { isRotated = true; }

    // The player's card.
    void OnClick() override;
    void HidePlayerInfoDialog();
    void RefreshCoinDisplay(const GameUtil& gameUtil, std::int64_t coins);
    void RefreshMyDrawResignButtons(bool isMyTurn);

    void ShowAutoPlayMark();
    void HideAutoPlayMark();
    void UpdateTimer(float amount);
    void ResetTimer();

    void ShowEmotion(const std::string& emotionName);
    // The bubble opens towards the board from the corner `RightIndex`, or with -1 from that of the colour.
    void ShowSentence(MyColour colour, const std::string& sentence, bool isDefinedMessage, int RightIndex);

private:
    void TurnRibbon(MyColour colour);

    int emotionToHideCount = 0;
    int messageToHideCount = 0;
    bool isRotated = false;
};

}  // namespace hangars
