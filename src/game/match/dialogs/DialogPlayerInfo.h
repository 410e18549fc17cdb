#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Required.h"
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
    Required<GameObject> DialogInfoGrp{this,
                                       "DialogInfoGrp"};  // The card and what catches the taps beside it.
    Required<ui::Sprite> ImgPhoto{this, "ImgPhoto"};
    Required<ui::Label> lblID{this, "lblID"};
    Required<ui::Label> lblCoin{this, "lblCoin"};
    Required<ui::Label> lblRecord{this, "lblRecord"};
    Required<GameObject> meObj{this, "meObj"};
    Required<GameObject> enemyObj{this, "enemyObj"};
    Required<ui::Button> BtnDraw{this, "BtnDraw"};
    Required<ui::Button> BtnResign{this, "BtnResign"};
    std::array<ui::Label*, rules::kThrowItemTypeCount> lblStock{};  // By item.

    bool isActive = false;  // Fully open.

    void Update() override;

    void UpdateInfo(GameUtil& gameUtil, const Player* player);
    void Show();
    void HideDialog();
    // The back key folds the card even while it opens. Answers whether there was a card to fold.
    bool HideForBackKey();
    void ShowMyDrawResignButtons();
    void HideMyDrawResignButtons();

private:
    void AppearDone() { isActive = true; }
    void Fold();
    void DisappearDone();

    bool is4XMode = false;  // Four players cannot draw.
    bool isFolding_ = false;
};

}  // namespace hangars
