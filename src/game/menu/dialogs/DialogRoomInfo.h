#pragma once

#include <string>

#include "engine/Required.h"
#include "game/menu/dialogs/GrowingDialog.h"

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

    Required<GUIRooms> guiRooms{this, "guiRooms"};
    Required<ui::Label> lblName{this, "lblName"};
    Required<ui::Label> lblBetBase{this, "lblBetBase"};
    Required<ui::Label> lblBetBaesValue{this, "lblBetBaesValue"};
    Required<ui::Label> lblMap{this, "lblMap"};
    Required<ui::Label> lblPlayerCount{this, "lblPlayerCount"};
    Required<ui::Label> lblUnlimited6{this, "lblUnlimited6"};
    Required<ui::Label> lblStakeNote{this, "lblStakeNote"};  // How the stake is found and paid.

private:
    RoomItemController* roomItemController = nullptr;
};

}  // namespace hangars
