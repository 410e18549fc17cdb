#pragma once

#include "engine/Component.h"

namespace hangars {

namespace ui {
class Sprite;
}

class DialogChat;
class GameBoardController;

// Holds the match screen's two sets of widgets, for local games and for online matches, and hands it the
// right one. The GameBoard scene owns it.
class GUIHUD : public Component {
public:
    struct WidgetSet {
        GameObject* root = nullptr;
        GameObject* diceArea = nullptr;  // The button and its ring, which give way to a rolling 3D die.
        GameObject* btnDice = nullptr;
        ui::Sprite* btnDiceImg = nullptr;
        ui::Sprite* btnDiceImgGrow = nullptr;
        ui::Sprite* imgCurrentPlayer = nullptr;
    };

    GameBoardController* gameBoardController = nullptr;
    DialogChat* dialogChat = nullptr;
    WidgetSet localUI;
    WidgetSet onlineUI;
    GameObject* tutorial3DDice = nullptr;

    void SetUI(bool isOnline);
    void OnChatClicked();
    bool IsChatShown() const;
};

}  // namespace hangars
