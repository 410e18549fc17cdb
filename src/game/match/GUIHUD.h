#pragma once

#include "engine/Required.h"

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
    // One per kind of match; the scene builds the dice table for the one in use alone.
    struct WidgetSet : RequiredGroup {
        using RequiredGroup::RequiredGroup;
        Required<GameObject> root{this, "root"};
        // The button and its ring, which give way to a rolling 3D die.
        Required<GameObject> diceArea{this, "diceArea"};
        Required<GameObject> btnDice{this, "btnDice"};
        Required<ui::Sprite> btnDiceImg{this, "btnDiceImg"};
        Required<ui::Sprite> btnDiceImgGrow{this, "btnDiceImgGrow"};
        ui::Sprite* imgCurrentPlayer = nullptr;  // Online, the seat panels show whose turn it is.
    };

    Required<GameBoardController> gameBoardController{this, "gameBoardController"};
    DialogChat* dialogChat = nullptr;
    Required<DiceDragController> diceDragController{this, "diceDragController"};
    WidgetSet localUI{this, "localUI"};
    WidgetSet onlineUI{this, "onlineUI"};
    Required<ui::Sprite> btnDiceImgBubble{this, "btnDiceImgBubble"};  // The arrow of a flick.
    // The bottom walls of the throw dice's table and of the tap die's.
    Required<GameObject> diceWall{this, "diceWall"};
    Required<GameObject> normalDiceWall{this, "normalDiceWall"};
    Required<GameObject> tutorial3DDice{this, "tutorial3DDice"};

    void SetUI(bool isOnline);
    void OnChatClicked();
    bool IsChatShown() const;
};

}  // namespace hangars
