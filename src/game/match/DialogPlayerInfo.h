#pragma once

#include "engine/Component.h"

namespace hangars {

namespace ui {
class Label;
}

class GameUtil;
class Player;

// The card that opens from a seat panel.
class DialogPlayerInfo : public Component {
public:
    ui::Label* lblCoin = nullptr;

    void UpdateInfo(GameUtil& gameUtil, const Player* player);
    void Show();
    void HideDialog();
    void ShowMyDrawResignButtons();
    void HideMyDrawResignButtons();
};

}  // namespace hangars
