#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Sprite;
}

class Camera;
class GameBoardController;

// The flick: a drag upwards from the dice button, shown as an arrow, that throws the 3D die that way. The
// GameBoard scene owns it.
class DiceDragController : public Component {
public:
    Required<GameBoardController> gameBoardController{this, "gameBoardController"};
    Required<Camera> guiCamera{this, "guiCamera"};
    ui::Sprite* imgBubble = nullptr;  // The arrow.
    GameObject* wall_bot = nullptr;

    // In world units. The angle points from the pointer back to the press.
    bool isDragged = false;
    Vec2 downVt2{0, 0};
    Vec2 movingVt2{0, 0};
    float dragDistance = 0;
    float angleDegrees = 0;

    void Update() override;

private:
    bool IsAtButton(Vec2 pointer) const;
    void Follow(Vec2 pointer);
    void Release();
    Routine wallBotAppearDelay();
};

}  // namespace hangars
