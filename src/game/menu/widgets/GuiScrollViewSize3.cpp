/*
 * Grows the viewport about its designed centre: a screen 100 units taller than the design makes it
 * 101 higher and 1 wider, slack included.
 */
#include "game/menu/widgets/GuiScrollViewSize3.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "ui/ScrollView.h"

namespace hangars {
namespace {

constexpr Vec2 kSlack{1, 1};  // Keeps rounding from shaving the rows' edges.

}  // namespace

void GuiScrollViewSize3::Start() {
    ui::ScrollView& view = *gameObject->Get<ui::ScrollView>();
    center960version = view.Viewport().Centre();
    size960version = view.Viewport().Size();
    const Vec2 extra{0, Screen::Get().DesignSize().y - Screen::kDesignHeight};
    view.SetViewport(Rect::Around(center960version, size960version + extra + kSlack));
}

}  // namespace hangars
