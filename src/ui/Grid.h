#pragma once

#include "engine/Component.h"

namespace hangars::ui {

// Puts the centres of its object's children, those that are switched on, into equal cells, row by row. The
// object stands at the middle of the grid's top edge. It acts on its first frame and when asked.
class Grid : public Component {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 1;

    void Reposition();

    void Start() override { Reposition(); }
};

}  // namespace hangars::ui
