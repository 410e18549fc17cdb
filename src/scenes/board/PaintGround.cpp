/*
 * Paints the field, its lawn, a compass rose and scattered plants, all placed by their distance to
 * what is built. SurveyGround turns taxiways, hangars and the danger zone into obstacles, and
 * Clearance tells how much room a point has among them. The order in PaintGround matters: the lawn
 * is mown first, then the rose and the flight routes join the obstacles, so that grass runs under
 * them but plants stay off.
 */
#include <algorithm>

#include "engine/Random.h"
#include "scenes/board/BoardStyle.h"
#include "scenes/board/Layers.h"

namespace hangars::scenes::board {
namespace {

constexpr float kFieldCorner = 24;
constexpr float kFieldEdge = 3;

constexpr Colour kLawn = Colour::Hex(0xDDF0BC);
constexpr Colour kLawnEdge = Colour::Hex(0xEEF5D2);
constexpr float kLawnVerge = 9;     // Between the lawn and anything built.
constexpr float kMowerRadius = 13;  // The lawn's corners are this round.
constexpr float kMowerStep = 3;

constexpr int kPlantings = 420;
constexpr float kPlantGap = 25;
constexpr float kTreeShare = 0.55F;

constexpr float kSmallestRose = 12;
constexpr float kLargestRose = 44;

// Something that the scenery keeps away from: everything within `radius` of a line.
struct Obstacle {
    Vec2 from;
    Vec2 to;
    float radius;

    // Projects the point onto the line and clamps the result to its ends, so the obstacle has
    // round caps. The distance is negative inside. With a line from (0, 0) to (10, 0), radius 2
    // and the point (13, 4), t is clamped from 1.3 to 1, and the result is 5 - 2 = 3.
    float DistanceTo(Vec2 point) const {
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        const float px = point.x - from.x;
        const float py = point.y - from.y;
        // Equal ends make a disc. Without this test they would divide zero by zero.
        const float t = from == to ? 0 : std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.F, 1.F);
        return std::hypot(px - t * dx, py - t * dy) - radius;
    }
};

// The free ground of a field.
struct Ground {
    float halfSize;
    std::vector<Obstacle> obstacles;

    // The radius of the largest circle around the point that touches neither an obstacle nor the
    // field's edge, negative where there is no room. It changes by no more than the distance
    // moved, which PaintLawn relies on.
    float Clearance(Vec2 point) const {
        float clearance = halfSize - kFieldEdge - std::max(std::abs(point.x), std::abs(point.y));
        for (const Obstacle& obstacle : obstacles) {
            clearance = std::min(clearance, obstacle.DistanceTo(point));
        }
        return clearance;
    }

    // Only what comes within `reach` of the row at height y.
    Ground Row(float y, float reach) const {
        Ground row{halfSize};
        for (const Obstacle& obstacle : obstacles) {
            // The height between the row and the obstacle's line, negative if the row crosses its
            // span. A line from y 10 to y 30 is 6 away from a row at 36. The true distance is
            // never less, so what is dropped cannot bring the clearance on this row below `reach`.
            const float gap = std::max(std::min(obstacle.from.y, obstacle.to.y) - y,
                                       y - std::max(obstacle.from.y, obstacle.to.y));
            if (gap < obstacle.radius + reach) row.obstacles.push_back(obstacle);
        }
        return row;
    }
};

Ground SurveyGround(const Airfield& airfield) {
    Ground ground{airfield.halfSize};
    for (const Airfield::Taxiway& taxiway : airfield.taxiways) {
        ground.obstacles.push_back({taxiway.from, taxiway.to, kTaxiwayWidth / 2 + kKerbWidth});
    }
    for (const Airfield::Hangar& hangar : airfield.hangars) {
        // The first and last bays have to be opposite corners. The four lines below join the
        // corners of the rectangle between them, and the margin widens those lines to the hangar's
        // walls and kerb.
        const Rect bays = Rect::Between(hangar.bays.front(), hangar.bays.back());
        const float margin = (hangar.bounds.width - bays.width) / 2 + kKerbWidth;
        for (const Vec2 corner : {Vec2(bays.x, bays.Max().y), Vec2(bays.Max().x, bays.y)}) {
            ground.obstacles.push_back({bays.Min(), corner, margin});
            ground.obstacles.push_back({bays.Max(), corner, margin});
        }
    }
    if (airfield.dangerZone) {
        ground.obstacles.push_back({*airfield.dangerZone, *airfield.dangerZone, kDangerZoneRadius});
    }
    return ground;
}

// The lawn is wherever a round mower can go, and is drawn as the mower's rows.
void PaintLawn(Svg& svg, const Ground& ground) {
    // The middle of the mower stays 22 units from obstacles, which leaves a verge of 9 beyond its
    // radius of 13. Rows are 3 apart but 26 wide, so they merge into one lawn.
    constexpr float kRoom = kLawnVerge + kMowerRadius;
    constexpr float kPrecision = 0.5F;
    const float limit = ground.halfSize;
    const int outerRow = static_cast<int>(limit / kMowerStep);

    std::string rows;
    for (int i = -outerRow; i <= outerRow; ++i) {
        const float y = static_cast<float>(i) * kMowerStep;
        const Ground row = ground.Row(y, kRoom);
        std::optional<float> start;
        // Clearance counts the field's edge too, so `spare` falls to zero before x reaches the
        // limit and no run is left open after the loop.
        for (float x = -limit; x < limit;) {
            const float spare = row.Clearance({x, y}) - kRoom;
            if (spare > 0 && !start) start = x;
            if (spare <= 0 && start) {
                rows += Svg::Line({*start, y}, {x, y});
                start.reset();
            }
            // A step as long as the spare room cannot jump over a border, so open ground is
            // crossed quickly. The least step of 0.5 keeps x moving where the spare room is close
            // to zero.
            x += std::max(std::abs(spare), kPrecision);
        }
    }
    // Six units wider than the lawn, so 3 show on either side of it.
    svg.Path(rows, {.stroke = kLawnEdge, .width = 2 * kMowerRadius + 6});
    svg.Path(rows, {.stroke = kLawn, .width = 2 * kMowerRadius});
}

// A compass rose whose points aim at the four sides.
void PaintRose(Svg& svg, float radius) {
    constexpr std::string_view kLitHalf = "M0 0H10L2.4 2.4Z";
    constexpr std::string_view kShadedHalf = "M0 0H10L2.4 -2.4Z";
    // A point is 10 units long before scaling, so it stops short of the rim: a rose of radius 23
    // has a scale of 2 and long points of 20.
    const float scale = radius / 11.5F;

    svg.Circle({0, 0}, radius + 1.5F, {.fill = kShadow});
    svg.Circle({0, 0}, radius, {.fill = theme::kWhite});
    svg.Circle({0, 0}, radius * 0.68F,
               {.fill = theme::kCream, .stroke = theme::kCreamEdge, .width = scale * 0.5F});
    for (int point = 0; point < 8; ++point) {
        // The four short points come first, so that the long ones lie on top.
        const bool isLong = point >= 4;
        const Vec2 direction = Rotated(kUpright, 90.F * static_cast<float>(point) + (isLong ? 0 : 45));
        const float size = isLong ? scale : scale * 0.68F;
        svg.Glyph(kLitHalf, {0, 0}, direction, size, {.fill = isLong ? theme::kGold : theme::kCreamEdge});
        svg.Glyph(kShadedHalf, {0, 0}, direction, size, {.fill = isLong ? theme::kOrange : kTarmac});
    }
    svg.Circle({0, 0}, scale * 1.2F, {.fill = theme::kWhite});
}

void PaintTree(Svg& svg, Vec2 at, Vec2 direction, float radius) {
    constexpr std::string_view kCrown =
        "M8 0A4.3 4.3 0 0 1 4 6.9A4.3 4.3 0 0 1 -4 6.9A4.3 4.3 0 0 1 -8 0"
        "A4.3 4.3 0 0 1 -4 -6.9A4.3 4.3 0 0 1 4 -6.9A4.3 4.3 0 0 1 8 0Z";
    svg.Glyph(kCrown, at, direction, radius / 10,
              {.fill = Colour::Hex(0xA5D384), .stroke = kShadow, .width = 2});
    // The same crown again, smaller, lighter and a quarter turn round, so that its lobes do not
    // line up with those below.
    svg.Glyph(kCrown, at, LeftOf(direction), radius / 17, {.fill = Colour::Hex(0xBCE099)});
}

void PaintDaisy(Svg& svg, Vec2 at, Vec2 direction) {
    // The stroke is scaled with the star, so a width of 8 becomes 2.4 and rounds its tips into
    // petals.
    svg.Glyph(kStar, at, direction, 0.3F, {.fill = theme::kWhite, .stroke = theme::kWhite, .width = 8});
    svg.Circle(at, 1.4F, {.fill = theme::kGold});
}

// Tries kPlantings spots and keeps those with enough room, so the number of plants depends on the
// board. The random calls come before the test, so a rejected spot does not change which calls the
// later ones make.
void PaintPlants(Svg& svg, Ground ground, std::uint64_t seed) {
    Random random(seed);
    std::vector<Vec2> planted;
    for (int i = 0; i < kPlantings; ++i) {
        const Vec2 at = {random.Range(-ground.halfSize, ground.halfSize),
                         random.Range(-ground.halfSize, ground.halfSize)};
        const Vec2 direction = Rotated(kUpright, random.Range(0.F, 360.F));
        const float radius = random.Range(9.F, 15.F);
        const bool isTree = random.Range(0.F, 1.F) < kTreeShare;
        const bool isCrowded = std::any_of(planted.begin(), planted.end(),
                                           [at](Vec2 other) { return Length(other - at) < kPlantGap; });
        // A tree needs half its radius more than a daisy: 28 units for a radius of 12, against 22.
        if (isCrowded || ground.Clearance(at) < kLawnVerge + kMowerRadius + (isTree ? radius / 2 : 0)) {
            continue;
        }

        planted.push_back(at);
        if (isTree) {
            PaintTree(svg, at, direction, radius);
        } else {
            PaintDaisy(svg, at, direction);
        }
    }
}

}  // namespace

void PaintGround(Svg& svg, const Airfield& airfield) {
    // The stroke lies half outside the rectangle, so the rectangle is smaller by one edge width
    // and the border ends exactly at halfSize.
    const Rect field = Rect::Around({0, 0}, Vec2(2 * airfield.halfSize - kFieldEdge));
    svg.RoundedRect(field, kFieldCorner,
                    {.fill = theme::kCream, .stroke = theme::kCreamEdge, .width = kFieldEdge});

    Ground ground = SurveyGround(airfield);
    PaintLawn(svg, ground);

    const float clearance = ground.Clearance({0, 0});
    // A clearance of 30 allows 27.5, 23 and 44, so the radius is 23. Below a clearance of 21 the
    // kerb's limit is the smallest: 14 gives 11.5, too little for a rose. Something built over the
    // centre makes the clearance negative, and there is no rose either.
    const float roseRadius = std::min(clearance - kKerbWidth, std::min(clearance / 2 + 8, kLargestRose));
    if (roseRadius >= kSmallestRose) {
        PaintRose(svg, roseRadius);
        // Plants keep 22 units from an obstacle, so taking off the verge lets them stand 13 from
        // the rim of the rose.
        ground.obstacles.push_back({{0, 0}, {0, 0}, roseRadius - kLawnVerge});
    }

    for (const Airfield::Route& route : airfield.routes) {
        // Two straight lines through the middle of the flight stand in for its curve.
        ground.obstacles.push_back({route.from, route.At(0.5F), 0});
        ground.obstacles.push_back({route.At(0.5F), route.to, 0});
    }
    PaintPlants(svg, ground, airfield.stops.size());
}

}  // namespace hangars::scenes::board
