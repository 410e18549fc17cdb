#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace hangars::ui {

// Markup is "[RRGGBB]coloured[-]", "[b]bold[/b]" and "[url=address]link[/url]". Anything else in square
// brackets is ordinary text.

struct StyledCharacter {
    static constexpr int kNoLink = -1;

    char32_t character = 0;
    std::optional<Colour> colour;
    bool isBold = false;
    int link = kNoLink;  // An index into StyledText::links.
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

StyledText ParseMarkup(std::string_view text);
StyledText PlainText(std::string_view text);

// The text without its codes, not even ones that only come together once others are gone.
std::string StripMarkup(std::string_view text);
// "RRGGBB", without the brackets.
std::string ColourCode(Colour colour);

}  // namespace hangars::ui
