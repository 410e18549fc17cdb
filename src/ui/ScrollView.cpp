/*
 * Keeps one offset and places the content by it. Drags, the wheel and the glide all end in MoveTo,
 * which holds the offset between 0 and MaxOffset. OnDrag adds up the movement within a frame, and
 * Update turns the sum into a speed that goes on as a glide after the release.
 */
#include "ui/ScrollView.h"

#include "engine/Clock.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Pointer.h"
#include "ui/Widget.h"

namespace hangars::ui {
namespace {

constexpr float kUnitsPerNotch = 70;
// A glide loses speed at this rate, and stops below so many units a second.
constexpr float kFriction = 4;
constexpr float kSlowestGlide = 10;
// How much of the drag's speed each frame has a say in.
constexpr float kSpeedSmoothing = 0.4F;

}  // namespace

Rect ScrollView::Viewport() const { return gameObject->Get<DrawGroup>()->clip.value_or(Rect{}); }

void ScrollView::SetViewport(const Rect& viewport) {
    gameObject->Get<DrawGroup>()->clip = viewport;
    Collider2D& collider = *gameObject->Get<Collider2D>();
    collider.centre = viewport.Centre();
    collider.size = viewport.Size();
    // The new height changes the largest offset and the top edge, so the content is placed afresh.
    MoveTo(offset_);
}

float ScrollView::ContentHeight() const {
    const std::optional<Rect> bounds = WidgetBounds(*content);
    return bounds ? std::max(0.F, -bounds->y) : 0;
}

float ScrollView::MaxOffset() const {
    const float excess = ContentHeight() - Viewport().height;
    // Padding counts only when something overflows: 500 in a viewport of 300 gives 212 with a
    // padding of 12.
    return excess > 0 ? excess + bottomPadding : 0;
}

void ScrollView::ScrollTo(float offset) {
    speed_ = 0;
    MoveTo(offset);
}

void ScrollView::Update() {
    const float seconds = Clock::Get().realDeltaTime;
    const GameObject* pressed = Pointer::Get().Pressed();
    if (pressed && pressed->IsWithin(*gameObject)) {
        // A press without a drag stops a glide at once, and holding still after a drag lets the
        // speed die away.
        speed_ = isDragged_ && seconds > 0 ? Lerp(speed_, draggedThisFrame_ / seconds, kSpeedSmoothing) : 0;
    } else {
        isDragged_ = false;
        speed_ = std::abs(speed_) < kSlowestGlide ? 0 : speed_ * std::exp(-kFriction * seconds);
        // Also brings a list back that has lost rows.
        if (offset_ > 0 || speed_ != 0) MoveTo(offset_ + speed_ * seconds);
    }
    draggedThisFrame_ = 0;
}

bool ScrollView::OnDrag(Vec2 movement) {
    if (MaxOffset() == 0) return false;
    const float moved = gameObject->LocalToWorld().Inverse().Direction(movement).y;
    isDragged_ = true;
    draggedThisFrame_ += moved;
    MoveTo(offset_ + moved);
    return true;
}

bool ScrollView::OnScroll(float notches) {
    ScrollTo(offset_ - notches * kUnitsPerNotch);
    return true;
}

void ScrollView::MoveTo(float offset) {
    offset_ = offset > 0 ? std::min(offset, MaxOffset()) : 0;
    // A changed value means that an end was reached, where a glide stops.
    if (offset_ != offset) speed_ = 0;
    content->localPosition.y = Viewport().Max().y + offset_;
}

}  // namespace hangars::ui
