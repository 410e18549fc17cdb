#pragma once

#include "engine/Math.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// How a tab looks in one of its states. The constants are those of the shop and the ranking page.
struct TabLook {
    const char* sprite;
    Colour textColour;

    void ApplyTo(ui::Sprite& button, ui::Label& caption) const;
};

inline constexpr TabLook kUnselectedTab{"btn_shop_unselected", Colour::Hex(0x565656)};
inline constexpr TabLook kSelectedTab{"btn_shop_free_selected", Colour::Hex(0x003A74)};
inline constexpr TabLook kSelectedCoinTab{"btn_shop_coin_selected", Colour::Hex(0x912737)};

}  // namespace hangars
