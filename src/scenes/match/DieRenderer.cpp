/*
 * Draws a die straight onto the 2D canvas, with its own projection, lighting and removal of hidden
 * surfaces. DieRenderer::Draw skips a die that is out of play, and otherwise makes a Painter for
 * the frame, which lays down the shadow, then the cube with its rim, then the pips. Points start
 * in the cube's own axes, are turned by the rigid body into table space, and reach the canvas
 * through the camera. Nothing is sorted by depth: the body is convex, so it is enough to leave out
 * the patches that face away.
 */
#include "scenes/match/DieRenderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Pictures.h"
#include "engine/physics/RigidBody.h"
#include "game/match/dice/Die3D.h"
#include "scenes/theme/Palette.h"

namespace hangars::scenes {
namespace {

// The cube reaches from -1 to 1 on each of its own axes.
constexpr float kEdgeRadius = 0.3F;
// The wide middle step, from -0.7 to 0.7, is the flat part and needs one patch. The narrow steps
// bend round the edge: at 0.87 the normal has turned by about 30 degrees, and at 1 by 45, where
// the next side takes over.
constexpr std::array kGrid{-1.F, -0.87F, kEdgeRadius - 1, 1 - kEdgeRadius, 0.87F, 1.F};
// The outer pips reach 0.47 + 0.19 = 0.66, which keeps them on the flat part that ends at 0.7.
constexpr float kPipSpacing = 0.47F;
constexpr float kPipRadius = 0.19F;
constexpr float kLonePipRadius = 0.3F;
// The pips of each face in a grid of three by three, row after row.
constexpr std::array kPips{0b000'010'000, 0b100'000'001, 0b100'010'001,
                           0b101'000'101, 0b101'010'101, 0b101'101'101};

// Its length is 1, so the dot product with a unit normal is the cosine that Lit needs.
constexpr Vec3 kToLight{-0.36F, 0.8F, 0.48F};  // In table space: from the upper left.
// Light runs from 0.55 on a surface turned away to 1.11 on one that faces the light, and Lit caps
// the result at 1.
constexpr float kAmbient = 0.55F;
constexpr float kDiffuse = 0.56F;
constexpr float kShine = 0.4F;
constexpr float kShineFocus = 24;

constexpr float kRimWidth = 2.5F;  // Design units.
constexpr float kSoftEdge = 1.2F;  // Pixels.
constexpr float kShadowReach = 1.75F;
constexpr float kInPlayReach = 5000;  // A parked die stands twice as far off.

// Positive when b is turned from a in the sense that leads from the x axis to the y axis, and 0
// when they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The convex hull, by the monotone chain.
std::vector<Vec2> Outline(std::vector<Vec2> points) {
    // The chain needs its points in this order. There must be at least one, because each pass ends
    // by removing a point.
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::vector<Vec2> hull;
    for (int half = 0; half < 2; ++half) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            // Drops points that turn inwards, and also duplicates and points on a straight edge,
            // because of the `<=`. Counting from `start` protects what the first pass has found.
            while (hull.size() >= start + 2 &&
                   Cross(hull.back() - hull.end()[-2], point - hull.back()) <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of one half is the first of the other. The reversed order then makes the
        // second pass walk back along the other side.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

void AddQuad(std::vector<Vertex>& triangles, const Vertex& a, const Vertex& b, const Vertex& c,
             const Vertex& d) {
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

// One side of the cube. A point on it is normal + across * u + along * v.
struct Side {
    // Taking `along` from the cross product keeps across, along and normal right-handed for both
    // signs of the normal. Corners in the order of u and v therefore wind the same way seen from
    // outside on all six sides, and FacesViewer can use one test.
    Side(int axis, bool isPositive) : face(Die3D::FaceAt(axis, isPositive)) {
        normal[axis] = isPositive ? 1 : -1;
        across[(axis + 1) % 3] = 1;
        along = glm::cross(normal, across);
    }

    Vec3 At(float u, float v) const { return normal + across * u + along * v; }

    int face;
    Vec3 normal{0, 0, 0};
    Vec3 across{0, 0, 0};
    Vec3 along{0, 0, 0};
};

// One die in one frame.
class Painter {
public:
    // The scale is read from one component of the x axis, which holds only while the object itself
    // is not rotated. The die's turning comes from the rigid body.
    Painter(const DrawContext& context, const Die3D& die)
        : context_(context),
          die_(die),
          body_(*die.dice),
          centre_(die.gameObject->Position()),
          scale_(die.gameObject->LocalToWorld().xAxis.x) {}

    // It lies further from the die, and is fainter, the higher the die is.
    void DrawShadow(float floorZ) const {
        // In metres, growing as the die's z falls below floorZ. At 0.5 the shadow shifts by (0.1,
        // 0, -0.15) and has an alpha of 0.4; beyond 1 the shift stops while the fading goes on.
        const float height = (floorZ - die_.gameObject->localPosition.z) / body_.unitsPerMetre;
        const Vec3 spot = Vec3(0.2F, 0, -0.3F) * std::min(height, 1.F);
        const float reach = body_.halfExtent * kShadowReach;
        const auto corner = [&](float x, float z) { return Project(spot + Vec3(x * reach, 0, z * reach)); };
        DrawPicture("die_shadow", {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)},
                    theme::kInk.WithAlpha(0.6F / (1 + height)));
    }

    void DrawCube() const {
        std::vector<Side> sides;
        for (int axis = 0; axis < 3; ++axis) sides.insert(sides.end(), {{axis, false}, {axis, true}});

        std::vector<Vertex> triangles;
        for (const Side& side : sides) AddSurface(triangles, side);
        // Has to follow the surfaces, since it takes its outline from their vertices.
        AddRim(triangles);
        context_.canvas.FillTriangles(triangles);
        for (const Side& side : sides) DrawPips(side);
    }

private:
    // From the die's centre, in table space, to the canvas.
    Vec2 Project(Vec3 offset) const {
        return context_.screenToCanvas.Point(
            context_.camera.WorldToScreen(centre_ + body_.ToScene(offset) * scale_));
    }

    Vec2 OnCanvas(Vec3 own) const { return Project(body_.Turned(own * body_.halfExtent)); }

    static bool FacesViewer(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - a) > 0; }

    Colour Lit(Colour colour, Vec3 ownNormal) const {
        const float facing = std::max(0.F, glm::dot(body_.Turned(ownNormal), kToLight));
        const auto shade = [light = kAmbient + kDiffuse * facing](float part) {
            return std::min(1.F, part * light);
        };
        // The high power keeps the highlight small: a cosine of 1 mixes in 40% white, one of 0.9
        // only about 3%.
        return Lerp(Colour{shade(colour.r), shade(colour.g), shade(colour.b)}, theme::kWhite,
                    kShine * std::pow(facing, kShineFocus));
    }

    // Pulls a point of the sharp cube onto the rounded one.
    Vertex Rounded(Vec3 point) const {
        // The nearest point of an inner cube that reaches to 0.7. A point on a side has a
        // coordinate of 1 or -1, so it never equals its core and the normalize below is never
        // given a zero vector. The corner (1, 1, 1) moves to about 0.87 on each axis.
        const Vec3 core = glm::clamp(point, kEdgeRadius - 1, 1 - kEdgeRadius);
        const Vec3 normal = glm::normalize(point - core);
        return {OnCanvas(core + normal * kEdgeRadius), Lit(die_.material, normal)};
    }

    void AddSurface(std::vector<Vertex>& triangles, const Side& side) const {
        Vertex at[kGrid.size()][kGrid.size()];
        for (std::size_t u = 0; u < kGrid.size(); ++u) {
            for (std::size_t v = 0; v < kGrid.size(); ++v) {
                at[u][v] = Rounded(side.At(kGrid[u], kGrid[v]));
                // A patch needs the points before it in both directions, so the first row and
                // column are only stored.
                if (u == 0 || v == 0) continue;
                // Tested for each patch, because the rounded edge of a side can be in view when
                // its flat part is not.
                if (FacesViewer(at[u - 1][v - 1].position, at[u][v - 1].position, at[u][v].position)) {
                    AddQuad(triangles, at[u - 1][v - 1], at[u][v - 1], at[u][v], at[u - 1][v]);
                }
            }
        }
    }

    // It fades on both sides, which also hides the triangles' hard edge.
    void AddRim(std::vector<Vertex>& triangles) const {
        std::vector<Vec2> points;
        points.reserve(triangles.size());
        for (const Vertex& vertex : triangles) points.push_back(vertex.position);
        // Outline cannot take an empty list.
        if (points.empty()) return;
        const std::vector<Vec2> outline = Outline(std::move(points));

        const Vec2 middle = OnCanvas({0, 0, 0});
        const float width = kRimWidth * context_.pixelsPerUnit;
        // Distance from the outline in pixels, with the alpha there. At 2 pixels per unit the rim
        // is solid from -1.2 to 5 and has faded out at -2.4 and 6.2.
        const std::array<Vec2, 4> bands{
            {{-2 * kSoftEdge, 0}, {-kSoftEdge, 1}, {width, 1}, {width + kSoftEdge, 0}}};
        // Pushes a point away from the middle rather than square to its edge, so neighbouring
        // stretches share their corners and leave no gap.
        const auto out = [middle](Vec2 point, Vec2 band) {
            return Vertex{point + glm::normalize(point - middle) * band.x, theme::kWhite.WithAlpha(band.y)};
        };
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i];
            const Vec2 to = outline[(i + 1) % outline.size()];
            for (std::size_t band = 1; band < bands.size(); ++band) {
                AddQuad(triangles, out(from, bands[band - 1]), out(to, bands[band - 1]), out(to, bands[band]),
                        out(from, bands[band]));
            }
        }
    }

    void DrawPips(const Side& side) const {
        if (!FacesViewer(OnCanvas(side.At(0, 0)), OnCanvas(side.At(1, 0)), OnCanvas(side.At(1, 1)))) return;
        const float radius = side.face == 1 ? kLonePipRadius : kPipRadius;
        const Colour colour = Lit(theme::InkOn(die_.material), side.normal);
        for (int cell = 0; cell < 9; ++cell) {
            // The lowest bit is cell 0. Face 2 has bits 0 and 8 set, which puts its pips at
            // (-0.47, -0.47) and (0.47, 0.47).
            if ((kPips[side.face - 1] >> cell & 1) == 0) continue;
            const int row = cell / 3;
            const Vec2 pip = Vec2(cell % 3 - 1, row - 1) * kPipSpacing;
            const auto corner = [&](float u, float v) {
                return OnCanvas(side.At(pip.x + u * radius, pip.y + v * radius));
            };
            DrawPicture("die_pip", {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)}, colour);
        }
    }

    // A picture that cannot be found is left out without an error.
    void DrawPicture(std::string_view name, const Quad& corners, Colour tint) const {
        if (const Picture* picture = Pictures::Get().Find(name)) {
            context_.canvas.DrawPicture(*picture, corners, tint, /*scale=*/1);
        }
    }

    const DrawContext& context_;
    const Die3D& die_;
    const RigidBody& body_;
    Vec3 centre_;
    float scale_;
};

}  // namespace

// Either the die or its parent may have been moved aside, so both are checked; the object must
// have a parent.
void DieRenderer::Draw(const DrawContext& context) {
    if (std::abs(gameObject->localPosition.x) > kInPlayReach) return;
    if (std::abs(gameObject->Parent()->localPosition.x) > kInPlayReach) return;
    const Painter painter(context, die_);
    painter.DrawShadow(floorZ_);
    painter.DrawCube();
}

}  // namespace hangars::scenes
