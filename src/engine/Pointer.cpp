/*
 * Turns each input event into calls on the components of the object under the pointer. Handle
 * stores the position, runs the step for the event's type and then settles hovering, so a release
 * can change the hover in the same event. A press fixes the object and camera that later moves and
 * the release refer to. Scroll and drag climb from the object to its parents until a component
 * accepts them, while press, click and hover reach the hit object alone.
 */
#include "engine/Pointer.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/EngineParts.h"

namespace hangars {
namespace {

// How far, in design units, a press may wander before it is offered as a drag.
constexpr float kDragThreshold = 12;

// Answers whether a component took the event. Handlers may add components, hence the index.
template <class Handler>
bool Offer(const GameObject* object, Handler handler) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (component.IsActiveAndEnabled() && handler(component)) return true;
    }
    return false;
}

template <class Handler>
bool OfferUpwards(const GameObject* object, Handler handler) {
    return object && (Offer(object, handler) || OfferUpwards(object->Parent(), handler));
}

template <class... Values>
void Tell(const GameObject* object, void (Component::*step)(Values...), Values... values) {
    Offer(object, [&](Component& component) {
        (component.*step)(values...);
        // Answering false keeps Offer going, so every enabled component of the object is told.
        return false;
    });
}

}  // namespace

Pointer& Pointer::Get() { return CurrentParts().pointer; }

GameObject* Pointer::ObjectAt(Vec2 screenPoint) {
    const std::vector<Camera*> cameras = Camera::All();
    for (auto each = cameras.rbegin(); each != cameras.rend(); ++each) {
        const Camera& camera = **each;
        if (!camera.takesPointer || !camera.ScreenRect().Contains(screenPoint)) continue;
        // A camera that hits nothing here lets the point through to the next one.
        if (auto* hit = camera.OverlapPoint(Vec2(camera.ScreenToWorld(screenPoint)))) return hit->gameObject;
    }
    return nullptr;
}

Vec2 Pointer::WorldPosition() const { return camera_ ? Vec2(camera_->ScreenToWorld(position_)) : Vec2(0, 0); }

void Pointer::Handle(const InputEvent& event) {
    position_ = event.position;
    if (event.type == InputEvent::Type::PointerDown) Press();
    if (event.type == InputEvent::Type::PointerMove) Drag();
    if (event.type == InputEvent::Type::PointerUp) Release();
    if (event.type == InputEvent::Type::Wheel) {
        OfferUpwards(ObjectAt(position_), [&](Component& each) { return each.OnScroll(event.notches); });
    }
    // Hovering stands still while an object is held. A finger has no resting position, so a touch
    // event clears the hover instead.
    if (!pressed_) Hover(event.finger == InputEvent::kMouse ? ObjectAt(position_) : nullptr);
}

void Pointer::Press() {
    pressed_ = ObjectAt(position_);
    camera_ = pressed_ ? Camera::Showing(*pressed_) : nullptr;
    draggedFrom_ = position_;
    isDragging_ = false;
    pressedOn.Raise(pressed_);
    Tell(pressed_, &Component::OnPress, true);
}

void Pointer::Drag() {
    if (!pressed_ || !camera_) return;
    const Screen& screen = Screen::Get();
    // Pixels become design units by the ratio of heights: with a design height of 1000 on a screen
    // 2000 high, a move of 20 counts as 10 and stays below the threshold.
    const float wandered = Length(position_ - draggedFrom_) * screen.DesignSize().y / screen.Size().y;
    if (!isDragging_ && wandered < kDragThreshold) return;

    const Vec2 movement = WorldPosition() - Vec2(camera_->ScreenToWorld(draggedFrom_));
    // When nobody accepts, draggedFrom_ stays put, so the next move offers the whole distance
    // again and the release can still be a click.
    if (OfferUpwards(pressed_, [movement](Component& each) { return each.OnDrag(movement); })) {
        isDragging_ = true;
        draggedFrom_ = position_;
    }
}

void Pointer::Release() {
    GameObject* const object = std::exchange(pressed_, nullptr);
    if (!object) return;
    // Tested before the release is told, since a button moves as it comes back up.
    const bool isClick = !isDragging_ && ObjectAt(position_) == object;
    Tell(object, &Component::OnPress, false);
    if (isClick) Tell(object, &Component::OnClick);
}

void Pointer::Hover(GameObject* object) {
    if (hovered_.Get() == object) return;
    Tell(std::exchange(hovered_, object), &Component::OnHover, false);
    Tell(object, &Component::OnHover, true);
}

}  // namespace hangars
