#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Camera;
class GUIJoinRoom;
class GUIRooms;

// One row of the room-group list, which makes it.
class RoomItemController : public Component {
public:
    void SetRoomData(int newIndex, const std::string& name, int newBetBase, int map, int newPlayerCount,
                     bool hasUnlimited6);
    void OnRoomClicked();
    void OnInfoClicked();
    void StartMultiplayer(int playerCount);
    // Whether its stake is multiplied by the first rolls.
    bool IsRatioZone() const;

    Camera* mainCamera = nullptr;
    GUIRooms* guiRooms = nullptr;
    GUIJoinRoom* guiJoinRoom = nullptr;
    Required<ui::Label> lblName{this, "lblName"};
    Required<ui::Label> lblBetBase{this, "lblBetBase"};
    Required<ui::Sprite> ImgIcon{this, "ImgIcon"};

    int index = 0;  // In GameUtil::availableRoomGroups.
    int betBase = 0;
    int mapId = 0;
    int playerCount = 0;
    bool isUnlimited6 = false;
};

}  // namespace hangars
