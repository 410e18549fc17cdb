#pragma once

#include <array>
#include <string_view>

#include "engine/Math.h"
#include "rules/MyColour.h"
#include "scenes/theme/Palette.h"

// The colours, sizes and signs that the parts of a board picture share. A board is seen at any quarter
// turn, so its shadows fall evenly and its signs have no top or bottom.
namespace hangars::scenes::board {

inline constexpr float kLandRadius = 15.5F;
inline constexpr float kTaxiwayWidth = 36;
inline constexpr float kKerbWidth = 2.5F;
inline constexpr float kDangerZoneRadius = 80;

inline constexpr Colour kShadow = theme::kInk.WithAlpha(0.07F);
inline constexpr Colour kTarmac = Colour::Hex(0x86A0BD);

// How a colour shows on the board.
struct Livery {
    Colour main;
    Colour sign;  // Deep enough to read on white.
    Colour dark;
    std::string_view emblem;  // About ten units in radius, as on the planes' wings.

    Colour Tint(float strength) const { return Lerp(theme::kWhite, main, strength); }
};

// NONE gives the livery of what concerns every colour.
inline const Livery& LiveryOf(MyColour colour) {
    static constexpr std::array<Livery, 5> kLiveries = {{
        {theme::kOrange, Colour::Hex(0xF57A0C), Colour::Hex(0xC25E00), ""},
        {theme::kRed, Colour::Hex(0xD93D43), Colour::Hex(0xA82630),
         "M9.5 0A9.5 9.5 0 0 1 -9.5 0A9.5 9.5 0 0 1 9.5 0Z"},
        {theme::kYellow, Colour::Hex(0xE8A100), Colour::Hex(0xB87A00), "M0 12L10.5 -7H-10.5Z"},
        {theme::kBlue, Colour::Hex(0x2A72D2), Colour::Hex(0x1A4F9E), "M-8.5 -8.5H8.5V8.5H-8.5Z"},
        {theme::kGreen, Colour::Hex(0x259660), Colour::Hex(0x186E46), "M0 12L10 0L0 -12L-10 0Z"},
    }};
    return kLiveries[static_cast<int>(colour) + 1];
}

// Signs about ten units in radius, pointing along x.
inline constexpr Vec2 kUpright = {1, 0};
inline constexpr std::string_view kChevron = "M-2.5 7.5L4 0L-2.5 -7.5";
inline constexpr std::string_view kArrowhead = "M7 0L-5 8L-2.5 0L-5 -8Z";
inline constexpr std::string_view kPlane =
    "M10 0Q9.5 1.6 6 1.6H3L-2.5 10H-4.7L-2 1.6H-6L-8 4.2H-9.6L-8.4 0"
    "L-9.6 -4.2H-8L-6 -1.6H-2L-4.7 -10H-2.5L3 -1.6H6Q9.5 -1.6 10 0Z";
inline constexpr std::string_view kStar =
    "M10 0L4 2.9L3.1 9.5L-1.5 4.8L-8.1 5.9L-5 0L-8.1 -5.9L-1.5 -4.8L3.1 -9.5L4 -2.9Z";

}  // namespace hangars::scenes::board
