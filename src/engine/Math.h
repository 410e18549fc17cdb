/*
 * Provides the plane geometry and colour arithmetic for placement and drawing. Angles are given in
 * degrees and become radians just before a sine or cosine is taken. Affine holds a mapping as two
 * axes and an origin, so that nested placements combine by multiplication and can be undone with
 * Inverse.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace hangars {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979F;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The vector turned counter-clockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
    const float c = std::cos(Radians(degrees));
    const float s = std::sin(Radians(degrees));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// t is not clamped: from 10 to 20, a t of 1.5 gives 25.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

// An upright rectangle, given by its corner with the least coordinates and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    // Takes any two opposite corners in either order: (5, 1) and (2, 7) give corner (2, 1) and
    // size (3, 6).
    static Rect Between(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // All four edges count as inside, so a point on the shared edge of two rectangles is in both.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    // Spans 0 to 10 and 6 to 20 give 6 to 10. For 0 to 4 and 6 to 20 the width would be -2; it is
    // held at 0, so that IsEmpty reports rectangles that do not meet.
    Rect Intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float low = std::max(y, other.y);
        return {left, low, std::max(0.F, std::min(x + width, other.x + other.width) - left),
                std::max(0.F, std::min(y + height, other.y + other.height) - low)};
    }

    bool operator==(const Rect&) const = default;
};

// Red, green, blue and opacity, each from 0 to 1.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads red from the highest of the three low bytes: 0xFF8000 gives 1, about 0.5, and 0. Bits
    // above those are ignored.
    static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour operator*(const Colour& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Colour&) const = default;
};

constexpr Colour Lerp(Colour from, Colour to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// A mapping of the plane that scales, turns and then shifts.
struct Affine {
    // The axes are where the unit vectors end up, with scale and turn included, and the origin is
    // where (0, 0) ends up.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    // Leaves the shift out, for offsets and axes; Point adds it for places.
    Vec2 Direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Point(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    // Zero when the axes lie on one line, negative when the mapping mirrors.
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // First the inner mapping, then this one.
    Affine operator*(const Affine& inner) const {
        // Only the origin is a place, so only it takes this mapping's shift. Scale 2 with shift
        // 10, applied to an inner shift of 3, gives 16.
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    // A mapping that flattens the plane has no inverse; its answer takes everything to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float k = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{{yAxis.y * k, -xAxis.y * k}, {-yAxis.x * k, xAxis.x * k}};
        // Needs the inverse's axes, which are set just above. For scale 2 and shift 10 the axis is
        // 0.5 and the origin -5, so 16 goes back to 3.
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};

    // Counts in lengths of the direction, which makes it a true distance only for a unit vector.
    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace hangars
