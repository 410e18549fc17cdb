#pragma once

#include "game/match/SlidingDialog.h"

namespace hangars {

namespace ui {
class Sprite;
}

class GameBoardController;

// A small dialog for a seat that has finished, which leads back to the game or on to a ranking page. The
// match scene owns it; the match screen itself shows DialogEndGame.
class DialogPlayerWin final : public SlidingDialog {
public:
    GameBoardController* gameController = nullptr;
    GameObject* guiHUD = nullptr;
    ui::Sprite* imgWinner = nullptr;
    GameObject* btnContinue = nullptr;
    GameObject* btnEndGame = nullptr;
    GameObject* GUIRanking = nullptr;

    void OnEnable() override;
    void BtnContinueClicked();
    void BtnEndGameClicked();
};

}  // namespace hangars
