#pragma once

#include <optional>

#include "ui/Widget.h"

namespace hangars::ui {

// A plain rectangle, in one colour or shaded from top to bottom: a sky, a dimmed screen, a rule.
class Box : public Widget {
public:
    std::optional<Colour> bottomColour;

    void Draw(const DrawContext& context) override;
};

}  // namespace hangars::ui
