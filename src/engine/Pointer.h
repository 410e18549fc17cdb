#pragma once

#include "engine/Event.h"
#include "engine/InputEvent.h"

namespace hangars {

class Camera;
class GameObject;

// Turns the mouse and the first finger into OnHover, OnPress, OnDrag, OnScroll and OnClick on the topmost
// object that they hit under a camera that takes the pointer. The engine owns it.
class Pointer {
public:
    // Every press, with the object hit or null: how a text field learns of a tap somewhere else.
    Event<GameObject*> pressedOn;

    static Pointer& Get();

    // The topmost object at a point of the Screen, or null.
    static GameObject* ObjectAt(Vec2 screenPoint);

    GameObject* Pressed() const { return pressed_; }
    // Where the pointer is, in the world of the camera that saw the last press.
    Vec2 WorldPosition() const;

private:
    friend class Engine;

    void Handle(const InputEvent& event);
    void Press();
    void Drag();
    void Release();
    void Hover(GameObject* object);

    Vec2 position_{0, 0};
    Vec2 draggedFrom_{0, 0};
    Ref<Camera> camera_;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
    bool isDragging_ = false;
};

}  // namespace hangars
