#pragma once

#include <optional>
#include <vector>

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

// The prompt that slides up in the banner's place while an online match goes on: the offer of a draw, the
// end of the player's own offer, or the question whether to resign. A question stays until it is answered
// or its time is up; what comes meanwhile waits its turn, and so does the banner. The match scene owns it,
// and it starts switched off.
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

    void Awake() override;
    void ShowMessage(BoardMessageType type);
    // The server has ended the offer of a draw: its prompt goes unanswered, shown or waiting.
    void WithdrawDrawRequest();
    void BtnYesClicked() { AnswerAfterClick(/*isYes=*/true); }
    void BtnNoClicked() { AnswerAfterClick(/*isYes=*/false); }

private:
    void Present(BoardMessageType type);
    bool IsAsking() const;
    Routine AutoHideDialog(float seconds);
    void AnswerAfterClick(bool isYes);
    void Answer(bool isYes);
    void HideDialog();
    void AfterMessageHidden();

    BoardMessageType messgaeType = BoardMessageType::DrawRequest;
    bool shouldShowBanner = true;
    bool awaitsAnswer_ = false;
    bool isHiding_ = false;
    std::optional<bool> chosen_;  // A tap counts from the moment it lands, and only the first.
    std::vector<BoardMessageType> waiting_;
};

}  // namespace hangars
