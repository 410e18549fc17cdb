#pragma once

#include "game/menu/MenuPopup.h"

namespace hangars {

namespace ui {
class Label;
}
class TreasureBoxController;

// Explains the treasure box. The menu scene owns it.
class DialogTreasureBox : public MenuPopup {
public:
    TreasureBoxController* treasureBoxController = nullptr;
    ui::Label* lblTimer = nullptr;  // The box's controller keeps it running.
};

}  // namespace hangars
