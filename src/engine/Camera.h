#pragma once

#include <vector>

#include "engine/Component.h"

namespace hangars {

class Canvas;
class Collider2D;

// Shows one branch of the scene in a rectangle of the screen, looking along +z from where its object stands
// and turned as its object is. Cameras of greater depth draw later and get the pointer first.
class Camera : public Component {
public:
    Ref<GameObject> content;  // The branch shown. One inside it that has a camera of its own is left out.
    int depth = 0;
    Rect viewport{0, 0, 1, 1};  // In parts of the screen, from its lower left corner.
    bool takesPointer = false;
    bool isOrthographic = true;
    float orthographicSize = 1;  // Half the height in view, in world units.
    float fieldOfView = 60;      // Degrees from bottom to top.

    // The enabled cameras from back to front.
    static std::vector<Camera*> All();
    // The camera that shows the object, if any.
    static Camera* Showing(const GameObject& object);

    Rect ScreenRect() const;
    Vec2 WorldToScreen(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    // The point in the camera's own plane: for an orthographic camera, the x and y of whatever lies there.
    Vec3 ScreenToWorld(Vec2 screenPoint) const { return ScreenPointToRay(screenPoint).origin; }

    // The topmost collider of the content that holds a world point and is not clipped away there.
    Collider2D* OverlapPoint(Vec2 world) const;
    // Every collider of the content that a half-line meets, one that holds its origin included.
    std::vector<Collider2D*> RaycastAll(Vec2 origin, Vec2 direction) const;

    void Draw(Canvas& canvas) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // From world x and y to the Screen, for what lies at that world z.
    Affine WorldToScreenAt(float z) const;
};

}  // namespace hangars
