#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

class DrawGroup;

// A banner that grows over the board to announce a roll, holds and fades. The GameBoard scene owns it.
class GameBoardMessageController : public Component {
public:
    static constexpr float kParkingX = -1000;

    Required<DrawGroup> picture{this, "picture"};
    bool isShowing = false;  // It has finished growing.

    void Show();
    void ShowMessageAniEnded();
    void HideMessageAniEnded();

    void OnEnable() override;
};

}  // namespace hangars
