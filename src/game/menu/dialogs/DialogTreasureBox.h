#pragma once

#include "engine/Required.h"
#include "game/menu/dialogs/MenuPopup.h"

namespace hangars {

namespace ui {
class Label;
}
class TreasureBoxController;

// Explains the treasure box. The menu scene owns it.
class DialogTreasureBox : public MenuPopup {
public:
    void UpdateTimer() {}  // The box's controller keeps the timer running.

    Required<TreasureBoxController> treasureBoxController{this, "treasureBoxController"};
    Required<ui::Label> lblTimer{this, "lblTimer"};
};

}  // namespace hangars
