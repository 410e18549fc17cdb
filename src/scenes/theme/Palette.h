#pragma once

#include "engine/Math.h"

namespace hangars::theme {

inline constexpr Colour kSkyTop = Colour::Hex(0x3FA9F5);
inline constexpr Colour kSkyBottom = Colour::Hex(0xCDEEFF);
inline constexpr Colour kCream = Colour::Hex(0xFFF8E7);
inline constexpr Colour kCreamEdge = Colour::Hex(0xE3D3A8);
inline constexpr Colour kSand = Colour::Hex(0xF4E9CC);  // A recess in a cream panel.
inline constexpr Colour kWhite = Colour::Hex(0xFFFFFF);

inline constexpr Colour kInk = Colour::Hex(0x173A5E);      // Text on light.
inline constexpr Colour kSoftInk = Colour::Hex(0x5A748F);  // Captions and hints.
inline constexpr Colour kTextShadow = kInk.WithAlpha(0.3F);

inline constexpr Colour kRed = Colour::Hex(0xE5484D);
inline constexpr Colour kYellow = Colour::Hex(0xFFC53D);
inline constexpr Colour kBlue = Colour::Hex(0x2F7DE1);
inline constexpr Colour kGreen = Colour::Hex(0x30A46C);
inline constexpr Colour kOrange = Colour::Hex(0xFF8A1F);  // The one main action of a page.
inline constexpr Colour kGold = Colour::Hex(0xFFD43B);

// The colour for text on a coloured surface.
constexpr Colour InkOn(Colour surface) {
    return 0.3F * surface.r + 0.59F * surface.g + 0.11F * surface.b > 0.72F ? kInk : kWhite;
}

// Font sizes.
inline constexpr float kSmallText = 22;
inline constexpr float kBodyText = 26;
inline constexpr float kHeadingText = 32;
inline constexpr float kTitleText = 40;

// The width of a page's panels and rows.
inline constexpr float kContentWidth = 592;

// Depths among the children of a screen. Pages are at 0.
inline constexpr int kSkyDepth = -100;
inline constexpr int kDimDepth = 100;
inline constexpr int kDialogDepth = 110;
inline constexpr int kGateDepth = 200;
inline constexpr int kTopDialogDepth = 300;

}  // namespace hangars::theme
