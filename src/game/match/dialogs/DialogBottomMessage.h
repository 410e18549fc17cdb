#pragma once

#include "engine/Component.h"
#include "engine/Required.h"
#include "game/match/MatchEnums.h"

namespace hangars {

namespace ui {
class Label;
}

class DialogChat;
class GameBoardController;
class GameBoardSFSController;

// The prompt that slides up in the banner's place while an online match goes on: the offer of a draw, its
// refusal, or the question whether to resign. The match scene owns it, and it starts switched off.
class DialogBottomMessage : public Component {
public:
    static constexpr float kParkedY = -150;

    // Set by the scene.
    Required<GameBoardController> gameBoardController{this, "gameBoardController"};
    Required<GameBoardSFSController> gameBoardSFSController{this, "gameBoardSFSController"};
    DialogChat* dialogChat = nullptr;
    Required<ui::Label> lblMessage{this, "lblMessage"};
    Required<GameObject> btnYes{this, "btnYes"};
    Required<ui::Label> lblBtnNo{this, "lblBtnNo"};

    void ShowMessage(BoardMessageType type);
    void BtnYesClicked() { AnswerAfterClick(/*isYes=*/true); }
    void BtnNoClicked() { AnswerAfterClick(/*isYes=*/false); }

private:
    Routine AutoHideDialog(float seconds);
    void AnswerAfterClick(bool isYes);
    void Answer(bool isYes);
    void HideDialog();
    void AfterMessageHidden();

    BoardMessageType messgaeType = BoardMessageType::DrawRequest;
    bool shouldShowBanner = true;
    bool awaitsAnswer_ = false;
};

}  // namespace hangars
