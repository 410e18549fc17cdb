#pragma once

#include <string>

#include "ui/Widget.h"

namespace hangars {
struct Picture;
}

namespace hangars::ui {

// A picture by name, tinted by the widget's colour: art, an icon, a frame or a photo (Pictures::AddImage).
// With no size it has the picture's own. Art that declares a border is nine-sliced.
class Sprite : public Widget {
public:
    enum class Fill {
        Horizontal,  // From the left.
        Vertical,    // From the bottom.
        Radial,      // Clockwise from twelve o'clock.
    };

    std::string sprite;  // Nothing is drawn while it is empty.

    float fillAmount = 1;  // The part that is shown.
    Fill fill = Fill::Horizontal;
    bool invertsFill = false;  // From the other side, or the other way round.

    // Enlarges or reduces nine-sliced corners. They also shrink by themselves to fit a small widget.
    float cornerScale = 1;

    Sprite() = default;
    explicit Sprite(std::string name, Vec2 drawnSize = {0, 0}) : sprite(std::move(name)) { size = drawnSize; }

    Rect Bounds() const override;
    void Draw(const DrawContext& context) override;
    // A sprite's art is rasterised when it is first shown, so that hidden pages cost nothing. This has a
    // picture ready beforehand, at the size that it would have here.
    void Preload(std::string_view name) const;

private:
    float ScaleOf(const Picture& picture) const;
    void DrawSliced(const DrawContext& context, const Picture& picture) const;
    void DrawSector(const DrawContext& context, const Picture& picture) const;
};

}  // namespace hangars::ui
