/*
 * Gives each stop one of several looks: take-off, destination, fly point, bomb land, jump land or
 * plain land. PaintLands tests for them in a fixed order, and the painter it picks relies on what
 * the tests have found, such as a destination having a finisher. Exits decide where tiles and
 * arrows point, and PaintFork draws the arrows for several of the looks.
 */
#include <algorithm>

#include "scenes/board/BoardStyle.h"
#include "scenes/board/Layers.h"

namespace hangars::scenes::board {
namespace {

using Stop = Airfield::Stop;

constexpr float kDestinationRadius = 19;
constexpr float kBombLandRadius = 29;
constexpr Colour kSignInk = Colour::Hex(0x6F89A6);

// The half to the right of the direction in which it is turned, as y points up.
constexpr std::string_view kHalfDisc = "M-10 0A10 10 0 0 1 10 0Z";
// A land with one way on is drawn to a point, which still shows when a plane stands on it.
constexpr std::string_view kPointingLand = "M10.3 10.3A14.6 14.6 0 1 1 10.3 -10.3L18.6 -2Q20.4 0 18.6 2Z";

Colour SignColour(MyColour colour) { return LiveryOf(colour).sign; }

// An arrow has two halves, so it can show two colours at most.
bool IsCrowded(const Airfield::Exit& exit) { return exit.colours.size() > 2; }

// At a fork each way has an arrow in the colours that take it, or in grey for the crowd. An arrow starts
// at `offset` from the middle of the land.
void PaintFork(Svg& svg, const Stop& stop, float offset = 0) {
    constexpr std::string_view kArrow = "M0 1.5H6.6V5.2L13.2 0L6.6 -5.2V-1.5H0Z";
    constexpr std::string_view kArrowRightHalf = "M0 0H13.2L6.6 -5.2V-1.5H0Z";
    const auto paint = [&](std::string_view outline, const Airfield::Exit& exit, Colour ink, float width) {
        svg.Glyph(outline, stop.at + exit.direction * offset, exit.direction, 1,
                  {.fill = ink, .stroke = ink, .width = width});
    };

    // The white outlines come first for all the arrows, so that none of them cuts into the arrow
    // beside it.
    for (const Airfield::Exit& exit : stop.exits) paint(kArrow, exit, theme::kWhite, 3.4F);
    for (const Airfield::Exit& exit : stop.exits) {
        // The whole arrow takes the first colour, and a second colour then covers its right half.
        // An exit must have at least one colour.
        paint(kArrow, exit, IsCrowded(exit) ? kSignInk : SignColour(exit.colours.front()), 1);
        if (exit.colours.size() == 2) paint(kArrowRightHalf, exit, SignColour(exit.colours.back()), 1);
    }
}

// Needs at least one visitor, for the colour, and one exit, for the direction.
void PaintTakeOff(Svg& svg, const Stop& stop) {
    const Livery& livery = LiveryOf(stop.visitors.front());
    const Vec2 direction = stop.exits.front().direction;
    svg.Circle(stop.at, kLandRadius,
               {.fill = Lerp(livery.sign, livery.dark, 0.35F), .stroke = theme::kWhite, .width = 2.5F});
    // A chevron reaches further forwards than back, so the offsets are uneven: the pair covers
    // about -6.8 to 7.1 and looks centred.
    for (const float offset : {-4.5F, 3.5F}) {
        svg.Glyph(kChevron, stop.at + direction * offset, direction, 0.9F,
                  {.stroke = theme::kWhite, .width = 3.4F});
    }
}

void PaintDestination(Svg& svg, const Stop& stop) {
    // Facing away from the middle of the board gives destinations on all sides the same look from
    // their own edge.
    const Vec2 outwards = Direction({0, 0}, stop.at);
    // The half disc has a radius of 10, so a scale of 1.45 matches it to the inner circle of 14.5.
    const float inner = (kDestinationRadius - 4.5F) / 10;
    svg.Circle(stop.at, kDestinationRadius + 1.5F, {.fill = theme::kWhite});
    svg.Circle(stop.at, kDestinationRadius - 0.5F,
               {.fill = theme::kGold, .stroke = Colour::Hex(0xDE9A10), .width = 1.2F});
    svg.Circle(stop.at, inner * 10, {.fill = SignColour(stop.finishers.front())});
    if (stop.finishers.size() > 1) {
        svg.Glyph(kHalfDisc, stop.at, outwards, inner, {.fill = SignColour(stop.finishers.back())});
    }
    svg.Glyph(kStar, stop.at, outwards, 1, {.fill = theme::kWhite, .stroke = theme::kWhite, .width = 1.5F});
    // The arrows start 12 from the middle and end about 25 from it, past the rim. Without exits
    // there are none.
    PaintFork(svg, stop, kDestinationRadius - 7);
}

void PaintFlyPoint(Svg& svg, const Stop& stop, const Airfield::Route& route) {
    svg.Circle(stop.at, kLandRadius + 1,
               {.fill = SignColour(route.colour), .stroke = theme::kWhite, .width = 2.5F});
    // A curve leaves its start towards its control point, so the plane faces the way the flight
    // sets out.
    svg.Glyph(kPlane, stop.at, route.control - route.from, 1.15F,
              {.fill = theme::kWhite, .stroke = theme::kWhite, .width = 0.6F});
}

// The tile points along `way`, and is round without one. An orange rim warns of a flight overhead.
void PaintTile(Svg& svg, const Stop& stop, const Airfield::Exit* way, Colour fill) {
    const Svg::Style style = {.fill = fill,
                              .stroke = stop.isUnderFlight ? theme::kOrange : theme::kWhite,
                              .width = stop.isUnderFlight ? 2.6F : 1.6F};
    if (way) {
        svg.Glyph(kPointingLand, stop.at, way->direction, 1, style);
    } else {
        svg.Circle(stop.at, kLandRadius, style);
    }
}

// The emblem tells the colours apart for those who cannot, and leaves only the rim for a fork's arrows.
void PaintJumpLand(Svg& svg, const Stop& stop) {
    const Livery& livery = LiveryOf(stop.colour);
    // The tile points along the first crowded exit, or along the only one. A fork without a
    // crowded exit has no main way: its tile stays round and all its exits get arrowheads.
    const auto crowd = std::find_if(stop.exits.begin(), stop.exits.end(), [&](const Airfield::Exit& exit) {
        return IsCrowded(exit) || stop.exits.size() == 1;
    });
    const Airfield::Exit* mainWay = crowd != stop.exits.end() ? &*crowd : nullptr;
    PaintTile(svg, stop, mainWay, livery.main);
    svg.Glyph(livery.emblem, stop.at, kUpright, mainWay ? 0.6F : 0.5F,
              {.fill = theme::kWhite, .stroke = theme::kWhite, .width = 2});

    for (const Airfield::Exit& exit : stop.exits) {
        // Compares addresses, so `exit` has to be a reference into the same list that mainWay
        // points into.
        if (&exit == mainWay) continue;
        // On a pointed tile the arrowheads sit right on the rim at 15.5. On a round one they are
        // smaller and sit at 13, which keeps them closer to the land.
        const Vec2 at = stop.at + exit.direction * (mainWay ? kLandRadius : kLandRadius - 2.5F);
        const float scale = mainWay ? 0.7F : 0.5F;
        const Colour ink = SignColour(exit.colours.front());
        svg.Glyph(kArrowhead, at, exit.direction, scale, {.stroke = theme::kWhite, .width = 6.5F});
        svg.Glyph(kArrowhead, at, exit.direction, scale, {.fill = ink, .stroke = ink, .width = 2});
    }
}

void PaintPlainLand(Svg& svg, const Stop& stop) {
    const bool isPrivate = stop.visitors.size() == 1;
    // Read even if the land is not private, so there must be at least one visitor.
    const MyColour owner = stop.visitors.front();
    const Airfield::Exit* onlyWay = stop.exits.size() == 1 ? &stop.exits.front() : nullptr;
    PaintTile(svg, stop, onlyWay, isPrivate ? LiveryOf(owner).Tint(0.16F) : theme::kWhite);
    if (onlyWay) {
        svg.Glyph(kChevron, stop.at, onlyWay->direction, 0.8F,
                  {.stroke = isPrivate ? SignColour(owner) : kSignInk, .width = 3.8F});
    } else {
        // A land without exits also comes here and stays a bare round tile.
        PaintFork(svg, stop);
    }
}

void PaintBombLand(Svg& svg, const Stop& stop) {
    constexpr std::string_view kBlast =
        "M10 0L5.1 2.1L7.1 7.1L2.1 5.1L0 10L-2.1 5.1L-7.1 7.1L-5.1 2.1"
        "L-10 0L-5.1 -2.1L-7.1 -7.1L-2.1 -5.1L0 -10L2.1 -5.1L7.1 -7.1L5.1 -2.1Z";
    svg.Circle(stop.at, kBombLandRadius, {.fill = theme::kWhite, .stroke = theme::kOrange, .width = 3.5F});
    svg.Glyph(kBlast, stop.at, kUpright, 1.2F,
              {.fill = theme::kOrange, .stroke = theme::kOrange, .width = 1});
    svg.Glyph(kBlast, stop.at, kUpright, 0.65F, {.fill = theme::kGold});
    // Arrows from 14 to 27.2 just fill the room inside the orange ring, whose inner edge is at
    // 27.25.
    PaintFork(svg, stop, kBombLandRadius - 15);
}

}  // namespace

void PaintLands(Svg& svg, const Airfield& airfield) {
    for (const Stop& stop : airfield.stops) {
        const auto route =
            std::find_if(airfield.routes.begin(), airfield.routes.end(),
                         [&](const Airfield::Route& known) { return known.fromLand == stop.land; });
        // A stop can fit more than one of these cases, and the first one wins. A coloured land
        // that starts a flight, for example, shows a plane and not its emblem.
        if (stop.isTakeOff) {
            PaintTakeOff(svg, stop);
        } else if (!stop.finishers.empty()) {
            PaintDestination(svg, stop);
        } else if (route != airfield.routes.end()) {
            PaintFlyPoint(svg, stop, *route);
        } else if (stop.at == airfield.dangerZone) {
            // Without a danger zone the optional is empty and equals no position, so the same land
            // falls through to the cases below.
            PaintBombLand(svg, stop);
        } else if (stop.colour != MyColour::NONE) {
            PaintJumpLand(svg, stop);
        } else {
            PaintPlainLand(svg, stop);
        }
    }
}

}  // namespace hangars::scenes::board
