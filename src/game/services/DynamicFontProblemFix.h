#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Renderer.h"
#include "engine/draw/Fonts.h"

namespace hangars {

// Has every character of the three interface languages rasterised ahead of its first use, a few in each frame
// after the first, so that opening a page full of new Chinese characters, in this language or in the one the
// player switches to, costs nothing. It stands on a screen and shows nothing.
class DynamicFontProblemFix : public Renderer {
public:
    void Draw(const DrawContext& context) override;

    // Lists the characters, those of the current language first, each in the forms its language draws.
    void FixBrokenWord();

    Font baseFont;
    float fontSize = 26;

private:
    // Taken from the back.
    std::vector<std::pair<char32_t, HanStyle>> waiting_;
    int framesDrawn_ = 0;  // Up to two.
};

}  // namespace hangars
