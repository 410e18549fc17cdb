#pragma once

#include <array>

#include "engine/Component.h"
#include "rules/ThrowItemType.h"

namespace hangars {

namespace ui {
class Button;
class Label;
class Sprite;
}  // namespace ui

class GameUtil;
class Player;

// The card that opens from a seat panel. Mine offers a draw and resignation, another player's has things to
// throw at them. The match scene owns it, and its holder starts switched off.
class DialogPlayerInfo : public Component {
public:
    // Set by the scene.
    GameObject* DialogInfoGrp = nullptr;  // The card and what catches the taps beside it.
    ui::Sprite* ImgPhoto = nullptr;
    ui::Label* lblID = nullptr;
    ui::Label* lblCoin = nullptr;
    ui::Label* lblRecord = nullptr;
    GameObject* meObj = nullptr;
    GameObject* enemyObj = nullptr;
    ui::Button* BtnDraw = nullptr;
    ui::Button* BtnResign = nullptr;
    std::array<ui::Label*, rules::kThrowItemTypeCount> lblStock{};  // By item.

    bool isActive = false;  // Fully open.

    void Update() override;

    void UpdateInfo(GameUtil& gameUtil, const Player* player);
    void Show();
    void HideDialog();
    void ShowMyDrawResignButtons();
    void HideMyDrawResignButtons();

private:
    void AppearDone() { isActive = true; }
    void DisappearDone();

    bool is4XMode = false;  // Four players cannot draw.
};

}  // namespace hangars
