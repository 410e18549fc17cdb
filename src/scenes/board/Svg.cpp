/*
 * Writes a picture as text that grows in text_. The constructor opens the picture and a group that
 * moves the origin and flips y, the shape methods append to it through Element, and Finish closes
 * both. Finish moves the text out, so it must be the last call.
 */
#include "scenes/board/Svg.h"

#include <utility>

#include <fmt/core.h>

namespace hangars::scenes {
namespace {

// A clear colour has to be written as "none", since SVG fills shapes with black by default.
// Channels run from 0 to 1: 0.5 becomes 127.5, rounds to 128 and is written as 80.
std::string Paint(std::string_view attribute, Colour colour) {
    if (colour.a == 0) return fmt::format(R"( {}="none")", attribute);

    const auto byte = [](float channel) { return std::lround(channel * 255); };
    std::string text = fmt::format(R"( {}="#{:02X}{:02X}{:02X}")", attribute, byte(colour.r), byte(colour.g),
                                   byte(colour.b));
    if (colour.a < 1) text += fmt::format(R"( {}-opacity="{:.2f}")", attribute, colour.a);
    return text;
}

}  // namespace

// A size of 640 puts the origin at 320 320. The raw string needs its own delimiter because the
// text contains a bracket followed by a quote.
Svg::Svg(float size)
    : text_(fmt::format(
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)"
          R"svg(<g transform="translate({1} {1}) scale(1 -1)" stroke-linejoin="round">)svg",
          size, size / 2)) {}

void Svg::Circle(Vec2 centre, float radius, const Style& style) {
    Element(fmt::format(R"(circle cx="{:.2f}" cy="{:.2f}" r="{:.2f}")", centre.x, centre.y, radius), style);
}

void Svg::RoundedRect(const Rect& rect, float radius, const Style& style) {
    Element(fmt::format(R"(rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" rx="{:.2f}")", rect.x,
                        rect.y, rect.width, rect.height, radius),
            style);
}

void Svg::Path(std::string_view outline, const Style& style) {
    // Lets callers pass an outline that has collected no lines.
    if (!outline.empty()) Element(fmt::format(R"(path d="{}")", outline), style);
}

// The outline is scaled, then turned, then moved, so stroke widths and dashes are scaled as well.
// A zero direction leaves it pointing along x.
void Svg::Glyph(std::string_view outline, Vec2 at, Vec2 direction, float scale, const Style& style) {
    Element(
        fmt::format(R"svg(path d="{}" transform="translate({:.2f} {:.2f}) rotate({:.1f}) scale({:.3f})")svg",
                    outline, at.x, at.y, Degrees(std::atan2(direction.y, direction.x)), scale),
        style);
}

std::string Svg::Finish() { return std::move(text_) + "</g></svg>\n"; }

std::string Svg::Line(Vec2 from, Vec2 to) {
    return fmt::format("M{:.1f} {:.1f}L{:.1f} {:.1f}", from.x, from.y, to.x, to.y);
}

std::string Svg::Curve(Vec2 from, Vec2 control, Vec2 to) {
    return fmt::format("M{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}", from.x, from.y, control.x, control.y,
                       to.x, to.y);
}

// `opening` is the element's name with its own attributes, without the bracket. The stroke is left
// out unless it has a width, whatever its colour.
void Svg::Element(std::string_view opening, const Style& style) {
    text_ += fmt::format("<{}{}", opening, Paint("fill", style.fill));
    if (style.width > 0) {
        text_ += fmt::format(R"({} stroke-width="{:.2f}" stroke-linecap="{}")", Paint("stroke", style.stroke),
                             style.width, style.hasFlatEnds ? "butt" : "round");
    }
    if (style.dashes.x > 0) {
        text_ += fmt::format(R"( stroke-dasharray="{:.2f} {:.2f}")", style.dashes.x, style.dashes.y);
    }
    text_ += "/>\n";
}

}  // namespace hangars::scenes
