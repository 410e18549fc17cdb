#pragma once

#include "engine/Math.h"

namespace hangars {

// The screen as the game sees it: pixels from the lower left corner, y up. Its size is fixed at the start; a
// window that is resized later shows the same screen scaled.
struct Screen {
    static constexpr float kDesignWidth = 640;
    static constexpr float kDesignHeight = 960;

    static Screen& Get();

    int width = 640;
    int height = 960;
    int targetFrameRate = 60;

    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    // What the screen shows in design units: a taller screen shows more height, a wider one more width.
    Vec2 DesignSize() const { return Size() / std::min(Size().x / kDesignWidth, Size().y / kDesignHeight); }

    // One world unit is half the screen's height: 480 design units on the design screen.
    float DesignUnitsPerWorldUnit() const { return DesignSize().y / 2; }
};

}  // namespace hangars
