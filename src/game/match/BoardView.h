#pragma once

#include "engine/Math.h"
#include "engine/Required.h"
#include "engine/Routine.h"

namespace hangars {

class Camera;
class Collider2D;
class GameObject;
class Player;

// Zoom and pan of a camera above the board: the part that the match screen and the stand-alone board camera
// have in common. A component derives from it and starts its routines.
class BoardView {
    // Puts the references below on the list of the component that derives from it.
    RequiredGroup wiring_;

public:
    // Set by the scene.
    Required<Camera> mainCamera{&wiring_, "mainCamera"};
    Required<GameObject> transBoard{&wiring_, "transBoard"};
    // Keeps two pinching fingers off the buttons.
    Required<Collider2D> invisibleBox{&wiring_, "invisibleBox"};

    bool canZoom = true;
    bool autoZoomOut = true;

    float camSizeX1 = 0.66F;  // The camera's size with the whole board in view.
    float camSizeX2 = 0.33F;  // Its size when fully zoomed in.
    float currentScale = 0;   // 0 at the first of those sizes and 1 at the second.

    // How far the camera may pan when fully zoomed in. They are named after the way the board slides.
    int rightPosX = -160;
    int leftPosX = 160;
    int topPosY = -160;
    int bottomPosY = 160;

    float perspectiveZoomSpeed = 0.5F;  // Degrees for each pixel of a pinch.
    float orthoZoomSpeed = 0.02F;       // Camera size for each pixel of a pinch.
    float doubleTapZoomSpeed = 1.58F;   // Camera size a second.
    float doubleTapTheshold = 0.25F;
    float dragSpeed = 200;

    // To two decimals, with halves going to the even neighbour.
    static float RoundDecimal(float value);

protected:
    static constexpr const char* kZoomRoutine = "Zoom";
    static constexpr float kCameraMoveTime = 0.2F;

    explicit BoardView(Component& owner) : wiring_(&owner, "BoardView") {}
    ~BoardView() = default;

    // The seat whose turn it is, if any, which remembers its zoom.
    virtual Player* ViewingPlayer() const = 0;
    // Moves the camera to a local position in kCameraMoveTime.
    virtual void GlideCameraTo(Vec2 target) = 0;

    // The collider under a lone finger, or the mouse, that went down in this frame.
    Collider2D* ColliderPressed() const;
    // Notes a tap and answers whether it is the second of a double tap.
    bool CountTap();
    // The pointer in the board's own frame, which an online match turns.
    Vec2 PointerOnBoard() const;
    Vec2 CameraPosition() const;

    Routine DragBoard();
    // Follows two fingers within the given sizes. True in the frame in which one of them lifts.
    bool Pinch(float leastSize, float greatestSize);
    Routine isNotZoomingDelay();
    // In towards the camera position given, or back out when the board is fully zoomed in.
    Routine ToggleZoom(Vec2 target);
    Routine ZoomOut();
    Routine ResizeCamera(float size);
    void RefreshCureentScale();
    // The nearest camera position within the bounds at a zoom scale.
    Vec2 WithinPanBounds(Vec2 position, float scale) const;

    bool isDoubleTapping = false;
    bool isDragging = false;

private:
    Vec2 PointerInWorld() const;

    double lastTapTime = -1;
    double tapTime = -1;
};

}  // namespace hangars
