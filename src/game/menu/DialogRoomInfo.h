#pragma once

#include <string>

#include "game/menu/GrowingDialog.h"

namespace hangars {

namespace ui {
class Label;
}

class GUIRooms;
class RoomItemController;

// The details of one room group, with a button to play in it. The menu scene owns it.
class DialogRoomInfo : public GrowingDialog {
public:
    void Start() override { ShowBackground(); }
    void Update() override;

    // `from` is the point of the world that it grows out of.
    void ShowDialog(const std::string& name, int betBase, int map, int playerCount, bool unlimited6,
                    Vec3 from, RoomItemController& row);
    void BtnOKClicked();
    void Dismiss() override;

    GUIRooms* guiRooms = nullptr;
    ui::Label* lblName = nullptr;
    ui::Label* lblBetBase = nullptr;
    ui::Label* lblBetBaesValue = nullptr;
    ui::Label* lblMap = nullptr;
    ui::Label* lblPlayerCount = nullptr;
    ui::Label* lblUnlimited6 = nullptr;
    ui::Label* lblStakeNote = nullptr;  // How the stake is found and paid.

private:
    RoomItemController* roomItemController = nullptr;
};

}  // namespace hangars
