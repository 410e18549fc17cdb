#pragma once

#include "engine/Component.h"

namespace hangars {

// Lets the scroll view on its object, laid out for the design screen, take up a taller screen's extra height.
class GuiScrollViewSize3 : public Component {
public:
    void Start() override;

    // The viewport as it was designed.
    Vec2 center960version{0, 0};
    Vec2 size960version{0, 0};
};

}  // namespace hangars
