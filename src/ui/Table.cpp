/*
 * Moves child objects vertically so that their widgets follow one another downwards, and repeats
 * this when the language changes.
 */
#include "ui/Table.h"

#include "engine/GameObject.h"
#include "ui/Localization.h"
#include "ui/Widget.h"

namespace hangars::ui {

void Table::Reposition() {
    float top = 0;
    for (const auto& child : gameObject->Children()) {
        const std::optional<Rect> bounds = child->ActiveSelf() ? WidgetBounds(*child) : std::nullopt;
        if (!bounds) continue;
        // Bounds from -10 to 30 at top 0 give y = -30.
        child->localPosition.y = top - bounds->Max().y;
        top -= bounds->height + spacing;
    }
}

void Table::Awake() {
    Localization::Get().languageChanged.Subscribe(*this, [this] { Reposition(); });
}

}  // namespace hangars::ui
