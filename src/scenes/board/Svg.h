#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace hangars::scenes {

// Writes a square SVG picture in board units: the origin is its centre and y points up.
class Svg {
public:
    struct Style {
        Colour fill{.a = 0};
        Colour stroke{.a = 0};
        float width = 0;
        Vec2 dashes{0, 0};  // The length of a dash and of a gap.
        bool hasFlatEnds = false;
    };

    explicit Svg(float size);

    void Circle(Vec2 centre, float radius, const Style& style);
    void RoundedRect(const Rect& rect, float radius, const Style& style);
    void Path(std::string_view outline, const Style& style);
    // An outline that is drawn around the origin and points along x, turned to `direction`.
    void Glyph(std::string_view outline, Vec2 at, Vec2 direction, float scale, const Style& style);

    std::string Finish();

    // Pieces of an outline, which may be strung together.
    static std::string Line(Vec2 from, Vec2 to);
    static std::string Curve(Vec2 from, Vec2 control, Vec2 to);

private:
    void Element(std::string_view opening, const Style& style);

    std::string text_;
};

}  // namespace hangars::scenes
