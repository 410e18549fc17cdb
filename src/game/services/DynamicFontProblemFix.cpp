#include "game/services/DynamicFontProblemFix.h"

#include <algorithm>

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
    baseFont.hanStyle = localization.hanStyle;

    waiting_.clear();
    for (const auto& entry : localization.Texts()) waiting_ += DecodeUtf8(entry.second);
    std::erase_if(waiting_, IsInvisible);
    std::sort(waiting_.begin(), waiting_.end());
    waiting_.erase(std::unique(waiting_.begin(), waiting_.end()), waiting_.end());
}

void DynamicFontProblemFix::Draw(const DrawContext& context) {
    for (int i = 0; i < kCharactersPerFrame && !waiting_.empty(); ++i) {
        context.canvas.DrawGlyph(waiting_.back(), baseFont, fontSize * context.pixelsPerUnit, {}, kUnseen);
        waiting_.pop_back();
    }
}

}  // namespace hangars
