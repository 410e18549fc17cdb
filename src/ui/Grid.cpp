/*
 * Walks the active children once and turns a running index into a column and a row.
 */
#include "ui/Grid.h"

#include "engine/GameObject.h"

namespace hangars::ui {

void Grid::Reposition() {
    const Vec2 step = cellSize + spacing;
    const Vec2 first{-step.x * static_cast<float>(columns - 1) / 2, -cellSize.y / 2};
    int index = 0;
    for (const auto& child : gameObject->Children()) {
        if (!child->ActiveSelf()) continue;
        // With 3 columns, index 4 lands in column 1, one row down. Columns must not be 0.
        const Vec2 cell(index % columns, -(index / columns));
        child->localPosition = {first + cell * step, child->localPosition.z};
        ++index;
    }
}

}  // namespace hangars::ui
