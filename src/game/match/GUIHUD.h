#pragma once

#include "engine/Component.h"

namespace hangars {

namespace ui {
class Sprite;
}

class DialogChat;
class DiceDragController;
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
        ui::Sprite* btnDiceImgBubble = nullptr;  // The arrow of a flick.
        ui::Sprite* imgCurrentPlayer = nullptr;
        GameObject* diceWall = nullptr;  // The bottom walls of the throw dice's table and of the tap die's.
        GameObject* normalDiceWall = nullptr;
    };

    GameBoardController* gameBoardController = nullptr;
    DialogChat* dialogChat = nullptr;
    DiceDragController* diceDragController = nullptr;
    WidgetSet localUI;
    WidgetSet onlineUI;
    GameObject* tutorial3DDice = nullptr;

    void SetUI(bool isOnline);
    void OnChatClicked();
    bool IsChatShown() const;
};

}  // namespace hangars
