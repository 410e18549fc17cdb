#pragma once

#include <string>

#include "engine/Renderer.h"
#include "engine/draw/Fonts.h"

namespace hangars {

// Has every character of the interface language rasterised ahead of its first use, a few in each frame, so
// that opening a page full of new Chinese characters costs nothing. It stands on a screen and shows nothing.
class DynamicFontProblemFix : public Renderer {
public:
    void Start() override { FixBrokenWord(); }
    void Draw(const DrawContext& context) override;

    void FixBrokenWord();

    Font baseFont;
    float fontSize = 26;

private:
    std::u32string waiting_;
};

}  // namespace hangars
