#pragma once

#include "engine/Required.h"
#include "game/match/dialogs/SlidingDialog.h"

namespace hangars {

namespace ui {
class Sprite;
}

class GameBoardController;

// A small dialog for a seat that has finished, which leads back to the game or on to a ranking page. The
// match scene owns it; the match screen itself shows DialogEndGame.
class DialogPlayerWin final : public SlidingDialog {
public:
    Required<GameBoardController> gameController{this, "gameController"};
    Required<GameObject> guiHUD{this, "guiHUD"};
    Required<ui::Sprite> imgWinner{this, "imgWinner"};
    Required<GameObject> btnContinue{this, "btnContinue"};
    Required<GameObject> btnEndGame{this, "btnEndGame"};
    Required<GameObject> GUIRanking{this, "GUIRanking"};

    void OnEnable() override;
    void BtnContinueClicked();
    void BtnEndGameClicked();
};

}  // namespace hangars
