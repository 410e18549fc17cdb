/*
 * Paints the danger zone, the taxiways and the flight routes, as three separate layers. Taxiways
 * are gathered into a few long outlines and stroked in passes from shadow to colour, which makes
 * their crossings run together. Routes are dashed curves that are cut short to leave room for an
 * arrowhead in front of the land.
 */
#include "scenes/board/BoardStyle.h"
#include "scenes/board/Layers.h"

namespace hangars::scenes::board {
namespace {

constexpr float kPrivateTint = 0.8F;
constexpr float kLongTaxiway = 70;
constexpr float kRouteWidth = 3.5F;
constexpr Vec2 kRouteDashes = {6, 8};
constexpr float kHazardWidth = 8;
constexpr int kHazardStripes = 24;

// Some lands lie so near the edge that their taxiway has to run a little inside them.
Vec2 OnField(const Airfield& airfield, Vec2 point) {
    // Keeps the kerb on the field with one unit to spare: for a half size of 320 the middle of a
    // taxiway stays within 298.5.
    const float limit = airfield.halfSize - kTaxiwayWidth / 2 - kKerbWidth - 1;
    return {std::clamp(point.x, -limit, limit), std::clamp(point.y, -limit, limit)};
}

// Where two colours meet head-on, each has its half of the taxiway.
void PaintLanes(Svg& svg, const Airfield::Taxiway& taxiway) {
    // A quarter of the width is the middle of a lane. Onward traffic gets the right half and
    // oncoming traffic the left, seen from `from` to `to`.
    const Vec2 left = LeftOf(Direction(taxiway.from, taxiway.to)) * (kTaxiwayWidth / 4);
    const auto lane = [&](MyColour colour, Vec2 offset) {
        svg.Path(Svg::Line(taxiway.from + offset, taxiway.to + offset),
                 {.stroke = LiveryOf(colour).Tint(kPrivateTint), .width = kTaxiwayWidth / 2});
    };
    lane(taxiway.onward.front(), -left);
    lane(taxiway.oncoming.front(), left);
}

void PaintCentreLine(Svg& svg, const Airfield::Taxiway& taxiway) {
    const Vec2 direction = Direction(taxiway.from, taxiway.to);
    // The gaps at the ends take 47 units together, so a taxiway longer than kLongTaxiway keeps
    // more than 23 of its line.
    svg.Path(Svg::Line(taxiway.from + direction * 27.F, taxiway.to - direction * 20.F),
             {.stroke = theme::kWhite.WithAlpha(0.7F), .width = 2.5F, .dashes = {5, 8}});
}

// How far along a route an arrowhead stands just short of the land at its end.
float ArrivalOf(const Airfield::Route& route) {
    // Near its end a quadratic curve covers twice the distance from control to end per unit of t.
    // With 142.5 between those two, stopping 28.5 short gives 1 - 28.5 / 285 = 0.9. The control
    // point must not coincide with the end.
    return 1 - (kLandRadius + 13) / (2 * Length(route.to - route.control));
}

}  // namespace

void PaintDangerZone(Svg& svg, const Airfield& airfield) {
    if (!airfield.dangerZone) return;
    const Vec2 centre = *airfield.dangerZone;
    // The stroke is centred on this radius, so its outer edge lies exactly on kDangerZoneRadius.
    const float radius = kDangerZoneRadius - kHazardWidth / 2;
    svg.Circle(centre, radius,
               {.fill = Colour::Hex(0xFFE0B8), .stroke = theme::kGold, .width = kHazardWidth});
    for (int stripe = 0; stripe < kHazardStripes; ++stripe) {
        const Vec2 outwards = Rotated(kUpright, 360.F * static_cast<float>(stripe) / kHazardStripes);
        svg.Glyph("M-4 -7L3.9 -2.5V6.5L-4 2Z", centre + outwards * radius, outwards, 1,
                  {.fill = theme::kInk});
    }
    svg.Circle(centre, radius * 0.68F, {.fill = theme::kOrange.WithAlpha(0.2F)});
}

void PaintTaxiways(Svg& svg, const Airfield& airfield) {
    std::string all;
    std::string shared;
    std::array<std::string, rules::kColourCount> own;
    for (const Airfield::Taxiway& taxiway : airfield.taxiways) {
        const std::string line = Svg::Line(OnField(airfield, taxiway.from), OnField(airfield, taxiway.to));
        // A taxiway goes into `all` for its shadow and kerb, and into just one of the others for
        // its surface.
        all += line;
        (taxiway.IsPrivate() ? own[static_cast<int>(taxiway.onward.front())] : shared) += line;
    }

    // One path for all the shadows keeps them from growing darker where taxiways overlap.
    // Finishing the kerbs before the surfaces leaves no kerb across a junction.
    svg.Path(all, {.stroke = kShadow, .width = kTaxiwayWidth + 2 * kKerbWidth + 4});
    svg.Path(all, {.stroke = theme::kWhite, .width = kTaxiwayWidth + 2 * kKerbWidth});
    for (const MyColour colour : rules::kColours) {
        svg.Path(own[static_cast<int>(colour)],
                 {.stroke = LiveryOf(colour).Tint(kPrivateTint), .width = kTaxiwayWidth});
    }
    svg.Path(shared, {.stroke = kTarmac, .width = kTaxiwayWidth});
    // Lanes and centre lines lie on the finished surfaces, so they need a second pass.
    for (const Airfield::Taxiway& taxiway : airfield.taxiways) {
        if (taxiway.onward.size() == 1 && taxiway.oncoming.size() == 1) PaintLanes(svg, taxiway);
        if (taxiway.oncoming.empty() && Length(taxiway.to - taxiway.from) > kLongTaxiway) {
            PaintCentreLine(svg, taxiway);
        }
    }
}

void PaintRoutes(Svg& svg, const Airfield& airfield) {
    for (const Airfield::Route& route : airfield.routes) {
        const Colour ink = LiveryOf(route.colour).sign;
        const float arrival = ArrivalOf(route);
        // The part of a quadratic curve up to t is itself such a curve, with its control point
        // moved to t along the first leg. The line from there to the new end is also the direction
        // of the arrowhead.
        const Vec2 control = Lerp(route.from, route.control, arrival);
        const Vec2 end = route.At(arrival);
        const std::string curve = Svg::Curve(route.from, control, end);

        svg.Path(curve, {.stroke = theme::kWhite.WithAlpha(0.85F), .width = kRouteWidth + 5});
        svg.Path(curve, {.stroke = ink, .width = kRouteWidth, .dashes = kRouteDashes});
        svg.Glyph(kArrowhead, end, end - control, 1.1F, {.stroke = theme::kWhite, .width = 5});
        svg.Glyph(kArrowhead, end, end - control, 1.1F, {.fill = ink, .stroke = ink, .width = 1.5F});
    }
}

}  // namespace hangars::scenes::board
