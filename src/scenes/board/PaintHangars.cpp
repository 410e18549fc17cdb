/*
 * Paints a driveway for each hangar and then the hangar over it, which hides the end that starts
 * in a bay. A hangar is built up from shadow to walls, roof, ribs, bays and a large emblem. Its
 * sizes follow from the bounds, bays and spacing that the Airfield gives.
 */
#include <algorithm>

#include "scenes/board/BoardStyle.h"
#include "scenes/board/Layers.h"

namespace hangars::scenes::board {
namespace {

constexpr float kBayRadiusPerSpacing = 0.34F;
constexpr float kSmallestBay = 16;
constexpr float kCorner = 20;
// A take-off land that is farther than this from its hangar is reached by air.
constexpr float kLongestDriveway = 90;

// The margin applies to each side, and a negative one shrinks the rectangle.
Rect Grown(const Rect& rect, float margin) { return Rect::Around(rect.Centre(), rect.Size() + 2 * margin); }

void PaintDriveway(Svg& svg, const Airfield::Hangar& hangar) {
    // Starts from the bay nearest to the take-off land. The result is read at once, so a hangar
    // must have at least one bay.
    const Vec2 bay = *std::min_element(hangar.bays.begin(), hangar.bays.end(), [&](Vec2 a, Vec2 b) {
        return Length(a - hangar.takeOff) < Length(b - hangar.takeOff);
    });
    if (Length(bay - hangar.takeOff) > kLongestDriveway) return;
    svg.Path(Svg::Line(bay, hangar.takeOff), {.stroke = LiveryOf(hangar.colour).Tint(0.8F), .width = 20});
}

void PaintRoofRibs(Svg& svg, const Rect& roof) {
    // Ribs are 10 apart and stop when 8 units or less would remain inside. A roof 60 across gets
    // them at 5, 15 and 25, since 35 would need more than 78.
    for (float inset = 5; 2 * inset + 8 < std::min(roof.width, roof.height); inset += 10) {
        svg.RoundedRect(Grown(roof, -inset), std::max(kCorner - inset, 8.F),
                        {.stroke = theme::kWhite.WithAlpha(0.1F), .width = 5});
    }
}

void PaintHangar(Svg& svg, const Airfield::Hangar& hangar) {
    const Livery& livery = LiveryOf(hangar.colour);
    // The two faint shadows overlap, so the shade is deeper close to the wall.
    svg.RoundedRect(Grown(hangar.bounds, 3), kCorner + 3, {.fill = kShadow});
    svg.RoundedRect(Grown(hangar.bounds, 1.5F), kCorner + 1.5F, {.fill = kShadow});
    svg.RoundedRect(hangar.bounds, kCorner, {.fill = Lerp(livery.main, livery.dark, 0.45F)});
    svg.RoundedRect(Grown(hangar.bounds, -2), kCorner - 2, {.fill = livery.main});
    PaintRoofRibs(svg, Grown(hangar.bounds, -2));

    // A spacing of 50 gives a radius of 17. Below a spacing of about 47 the smallest bay size
    // takes over.
    const float radius = std::max(hangar.spacing * kBayRadiusPerSpacing, kSmallestBay);
    for (const Vec2 bay : hangar.bays) {
        svg.Circle(bay, radius + 0.5F, {.fill = livery.dark.WithAlpha(0.35F)});
        svg.Circle(bay, radius - 2, {.fill = livery.Tint(0.22F), .stroke = theme::kWhite, .width = 2.5F});
        svg.Glyph(livery.emblem, bay, kUpright, radius / 26, {.fill = livery.Tint(0.42F)});
    }

    const Rect bays = Rect::Between(hangar.bays.front(), hangar.bays.back());
    if (bays.IsEmpty()) return;  // A single row of bays has no middle.
    svg.Glyph(livery.emblem, bays.Centre(), kUpright, hangar.spacing / 62,
              {.fill = theme::kWhite, .stroke = theme::kWhite, .width = 1.5F});
}

}  // namespace

void PaintHangars(Svg& svg, const Airfield& airfield) {
    for (const Airfield::Hangar& hangar : airfield.hangars) {
        PaintDriveway(svg, hangar);
        PaintHangar(svg, hangar);
    }
}

}  // namespace hangars::scenes::board
