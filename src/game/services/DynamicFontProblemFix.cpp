/*
 * Warms up the font by drawing queued glyphs with an opacity of zero, so that they are rasterised
 * but not seen. Draw counts frames until the second, has FixBrokenWord fill the queue then, and
 * takes glyphs from its back until it is empty.
 */
#include "game/services/DynamicFontProblemFix.h"

#include <algorithm>
#include <set>

#include "engine/draw/Canvas.h"
#include "engine/draw/Utf8.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr int kCharactersPerFrame = 8;
constexpr Colour kUnseen{1, 1, 1, 0};

}  // namespace

void DynamicFontProblemFix::FixBrokenWord() {
    ui::Localization& localization = ui::Localization::Get();
    std::vector<std::string_view> languages{localization.Language()};
    for (const std::string_view language : ui::Localization::kLanguages) {
        if (language != languages.front()) languages.push_back(language);
    }

    waiting_.clear();
    // Shared by the languages: a character drawn in the same style by two of them is queued once,
    // in two different styles twice.
    std::set<std::pair<char32_t, HanStyle>> listed;
    for (const std::string_view language : languages) {
        const HanStyle style = ui::Localization::HanStyleOf(language);
        std::u32string characters;
        for (const auto& entry : localization.Texts(language)) characters += DecodeUtf8(entry.second);
        std::erase_if(characters, IsInvisible);
        std::sort(characters.begin(), characters.end());
        characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
        for (const char32_t character : characters) {
            if (listed.emplace(character, style).second) waiting_.emplace_back(character, style);
        }
    }
    // Draw pops from the back, so the list is turned round to bring the current language out
    // first.
    std::reverse(waiting_.begin(), waiting_.end());
}

// The first frame is left alone, so that the game comes up no later for this.
void DynamicFontProblemFix::Draw(const DrawContext& context) {
    // A gathering pass neither counts as a frame nor uses up the queue.
    if (context.canvas.IsGathering()) return;
    // The counter stops at two, so this builds the list once.
    if (framesDrawn_ < 2 && ++framesDrawn_ == 2) FixBrokenWord();
    for (int i = 0; i < kCharactersPerFrame && !waiting_.empty(); ++i) {
        const auto [character, style] = waiting_.back();
        context.canvas.DrawGlyph(character, {baseFont.weight, style}, fontSize * context.pixelsPerUnit, {},
                                 kUnseen);
        waiting_.pop_back();
    }
}

}  // namespace hangars
