/*
 * Works the thumb out from the scroll view on each call and keeps no position itself.
 */
#include "ui/ScrollBar.h"

#include "ui/ScrollView.h"

namespace hangars::ui {
namespace {

constexpr float kShortestThumb = 40;

}  // namespace

float ScrollBar::BarSize() const {
    const float hidden = view->MaxOffset();
    // A viewport of 300 with 100 hidden gives 0.75.
    return hidden > 0 ? view->Viewport().height / (view->Viewport().height + hidden) : 1;
}

float ScrollBar::Value() const {
    // The offset can exceed a maximum that has just shrunk; the larger divisor keeps the result
    // within 1.
    return view->Offset() > 0 ? view->Offset() / std::max(view->MaxOffset(), view->Offset()) : 0;
}

void ScrollBar::SetValue(float value) { view->ScrollTo(value * view->MaxOffset()); }

Rect ScrollBar::Bounds() const {
    const Rect track = Placed(size);
    const float length = std::min(track.height, std::max(kShortestThumb, track.height * BarSize()));
    // At value 0 all the free track lies below the thumb.
    return {track.x, track.y + (track.height - length) * (1 - Value()), track.width, length};
}

void ScrollBar::Draw(const DrawContext& context) {
    if (BarSize() < 1) Sprite::Draw(context);
}

}  // namespace hangars::ui
