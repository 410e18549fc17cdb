#pragma once

#include <array>
#include <string>

#include "rules/MyColour.h"

namespace hangars {

// "red", "yellow", "blue" or "green", as in the names of pictures and texts. Empty for no colour.
inline std::string ColourName(MyColour colour) {
    constexpr std::array<const char*, 4> kNames = {"red", "yellow", "blue", "green"};
    const auto index = static_cast<std::size_t>(colour);
    return index < kNames.size() ? kNames[index] : "";
}

// The picture of a colour's plane. Empty for no colour.
inline std::string PlaneSprite(MyColour colour) {
    const std::string name = ColourName(colour);
    return name.empty() ? name : "plane_" + name;
}

}  // namespace hangars
