#pragma once

#include "engine/Component.h"

namespace hangars::ui {

// Moves its content up and down under a drag or the wheel, and lets it glide. Its object carries the
// DrawGroup that clips and the Collider2D that catches drags between rows. The content's origin starts at
// the middle of the top edge, so rows go at negative y. SetEnabled(false) stops the scrolling.
class ScrollView : public Component {
public:
    Ref<GameObject> content;
    float bottomPadding = 12;

    // The window onto the content, in the object's own units.
    Rect Viewport() const;
    void SetViewport(const Rect& viewport);

    // Down to the lowest widget that is switched on.
    float ContentHeight() const;
    // How far the content has been moved up: from 0 to MaxOffset.
    float Offset() const { return offset_; }
    float MaxOffset() const;
    void ScrollTo(float offset);
    void ResetPosition() { ScrollTo(0); }

    void Update() override;
    void OnDisable() override { speed_ = 0; }
    bool OnDrag(Vec2 movement) override;
    bool OnScroll(float notches) override;

private:
    void MoveTo(float offset);

    float offset_ = 0;
    float speed_ = 0;
    float draggedThisFrame_ = 0;
    bool isDragged_ = false;
};

}  // namespace hangars::ui
