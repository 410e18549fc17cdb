/*
 * Lays a text out on demand and draws it glyph by glyph. CurrentSource gathers the text and style,
 * and Layout rebuilds layout_ only when they differ from what was last laid out. Bounds calls
 * Layout and TopLeft calls Bounds, so code that reads layout_ directly has to call one of them
 * first. While editing is set, Draw takes a path of its own that adds a clip, the underlined
 * composition and the caret.
 */
#include "ui/Label.h"

#include "engine/GameObject.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Utf8.h"
#include "ui/Localization.h"

namespace hangars::ui {
namespace {

// In ems. The baseline lies where it centres both capitals and Chinese characters on their line.
constexpr float kBaselineBelowCentre = 0.36F;
constexpr float kShadowDrop = 0.07F;
constexpr float kUnderlineDrop = 0.16F;
// Serves as both the underline's thickness and the caret's width.
constexpr float kStroke = 0.07F;

Rect OnCanvas(const DrawContext& context, const Rect& rect) {
    return Rect::Between(context.toCanvas.Point(rect.Min()), context.toCanvas.Point(rect.Max()));
}

// The pen starts at the cell's left edge on the baseline; at a font size of 100 that is 36 units
// below the cell's centre.
Vec2 Pen(const Rect& cell, float fontSize) {
    return {cell.x, cell.Centre().y - kBaselineBelowCentre * fontSize};
}

void Underline(const DrawContext& context, const Rect& cell, float fontSize, Colour colour) {
    // The rectangle's y is its lower edge, so at a font size of 100 the stroke covers 9 to 16
    // units below the baseline.
    const Rect stroke{cell.x, Pen(cell, fontSize).y - kUnderlineDrop * fontSize, cell.width,
                      kStroke * fontSize};
    context.canvas.FillRect(OnCanvas(context, stroke), colour);
}

}  // namespace

// Each setter clears the other's string, so a key left from before cannot hide a new text.
std::string Label::Text() const { return key_.empty() ? text_ : Localization::Get().Text(key_); }

void Label::SetText(std::string text) {
    text_ = std::move(text);
    key_.clear();
}

void Label::SetKey(std::string key) {
    key_ = std::move(key);
    text_.clear();
}

const TextLayout& Label::Layout() const {
    Source source = CurrentSource();
    // Comparing the whole source means that public fields can be set freely and a change of
    // language needs no notice: the next call sees the difference.
    if (source != laidOut_) {
        layout_ = LayOut(source.hasMarkup ? ParseMarkup(source.text) : PlainText(source.text), source.style,
                         Fonts::Get());
        // Moved only now, because the layout above still reads it.
        laidOut_ = std::move(source);
    }
    return layout_;
}

std::string Label::LinkAt(Vec2 world) const {
    const Vec2 point = gameObject->LocalToWorld().Inverse().Point(world);
    const Vec2 topLeft = TopLeft();
    for (const TextLayout::Glyph& glyph : layout_.glyphs) {
        if (glyph.styled.link != StyledCharacter::kNoLink && GlyphCell(glyph, topLeft).Contains(point)) {
            return layout_.links[static_cast<std::size_t>(glyph.styled.link)];
        }
    }
    return {};
}

// Counts the glyphs whose middle lies left of the point, so the right half of a glyph puts the
// caret behind it. With glyphs 10 wide, x = 16 passes the middles 5 and 15 and gives 2.
std::size_t Label::CaretAt(Vec2 world) const {
    const float x = gameObject->LocalToWorld().Inverse().Point(world).x - TopLeft().x;
    return static_cast<std::size_t>(
        std::count_if(layout_.glyphs.begin(), layout_.glyphs.end(),
                      [x](const auto& glyph) { return glyph.x + glyph.advance / 2 < x; }));
}

Rect Label::Bounds() const {
    const TextLayout& layout = Layout();
    const float height = editing ? layout.lineHeight : layout.size.y;
    return Placed({size.x > 0 ? size.x : layout.size.x, size.y > 0 ? size.y : height});
}

void Label::Draw(const DrawContext& context) {
    if (!IsInSight(context)) return;
    if (editing) return DrawWhileEditing(context);
    const Vec2 topLeft = TopLeft();
    // Goes first so that the text covers it. The flat colour replaces the colours that markup gave
    // to single glyphs.
    if (shadow) DrawGlyphs(context, topLeft - Vec2(0, kShadowDrop * layout_.fontSize), shadow);
    DrawGlyphs(context, topLeft, std::nullopt);
}

Label::Source Label::CurrentSource() const {
    TextStyle style{fontSize, {weight, Localization::Get().hanStyle}, align, lineSpacing};
    // Box, line limit and markup are passed on only outside editing. An edited text is laid out as
    // plain characters, so tags in it show as they were typed.
    if (!editing) {
        style.box = size;
        style.maxLines = maxLines;
        return {Text(), style, hasMarkup};
    }
    std::u32string text = DecodeUtf8(Text());
    // The caret counts characters and not bytes, hence the decoding. A caret past the end is held
    // to it: 9 in a text of 3 inserts at 3.
    text.insert(std::min(editing->caret, text.size()), DecodeUtf8(editing->composition));
    return {EncodeUtf8(text), style};
}

// The corner of the printed text. Brings the layout up to date.
Vec2 Label::TopLeft() const {
    // Has to stay first, since the lines below read layout_ directly.
    const Rect box = Bounds();
    float left = box.x + (box.width - layout_.size.x) * ShareBefore(align);
    // The height is measured from the object's origin: a text 60 high starts at 30 with a pivot y
    // of 0.5, and at 0 with a pivot y of 1.
    if (!editing) return {left, (1 - pivot.y) * layout_.size.y};

    const float caret = CaretOffset();
    // The text starts at the field's left edge or right of it until the caret would leave on the
    // right, then slides left. In a field from 0 to 200, a caret at 230 with a stroke of 2 gives
    // -32.
    left = std::min(std::max(left, box.x), box.Max().x - caret - kStroke * fontSize);
    return {left, (1 - pivot.y) * layout_.lineHeight};
}

Rect Label::GlyphCell(const TextLayout::Glyph& glyph, Vec2 topLeft) const {
    const float bottom = topLeft.y - static_cast<float>(glyph.line + 1) * layout_.lineHeight;
    return {topLeft.x + glyph.x, bottom, glyph.advance, layout_.lineHeight};
}

// From the start of the text. The caret stands behind what is being composed.
float Label::CaretOffset() const {
    const std::size_t before =
        std::min(editing->caret + DecodeUtf8(editing->composition).size(), layout_.glyphs.size());
    // The caret stands at the right edge of the glyph before it, so position 0, which has none, is
    // answered apart.
    return before == 0 ? 0 : layout_.glyphs[before - 1].x + layout_.glyphs[before - 1].advance;
}

void Label::PrepareLetters(const DrawContext& context, std::string_view text) const {
    PrepareLetters(context, text, CurrentSource().style, hasMarkup);
}

void Label::PrepareLetters(const DrawContext& context, std::string_view text, const TextStyle& style,
                           bool hasMarkup) {
    // A full layout is needed because the text may shrink to fit, and the letters must be prepared
    // at the size they end up with.
    const TextLayout layout = LayOut(hasMarkup ? ParseMarkup(text) : PlainText(text), style, Fonts::Get());
    const Font font = style.font;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // Character, font and pixel size have to match those in DrawGlyphs; the ink's alpha of 0
        // keeps the letters invisible.
        context.canvas.DrawGlyph(glyph.styled.character,
                                 glyph.styled.isBold ? Font{FontWeight::Bold, font.hanStyle} : font,
                                 layout.fontSize * context.pixelsPerUnit, {}, Colour{1, 1, 1, 0});
    }
}

void Label::DrawGlyphs(const DrawContext& context, Vec2 topLeft, std::optional<Colour> flatColour) const {
    // Relies on laidOut_ being set, which holds once TopLeft has run.
    const Font font = laidOut_->style.font;
    const std::optional<Rect>& clip = context.canvas.Clip();
    // The glyph's size is already given in pixels, so the scale is divided out of the axes here,
    // or it would count twice.
    Canvas::GlyphPlace place{.right = context.toCanvas.xAxis / context.pixelsPerUnit,
                             .down = -context.toCanvas.yAxis / context.pixelsPerUnit};
    for (const TextLayout::Glyph& glyph : layout_.glyphs) {
        const Rect cell = GlyphCell(glyph, topLeft);
        if (clip && OnCanvas(context, cell).Intersection(*clip).IsEmpty()) continue;

        // The label's colour goes in opaque because its alpha is multiplied in on the next line;
        // otherwise 0.5 would come out as 0.25.
        Colour ink = flatColour.value_or(glyph.styled.colour.value_or(colour.WithAlpha(1)));
        ink.a *= colour.a * context.alpha;
        place.pen = context.toCanvas.Point(Pen(cell, layout_.fontSize));
        context.canvas.DrawGlyph(glyph.styled.character,
                                 glyph.styled.isBold ? Font{FontWeight::Bold, font.hanStyle} : font,
                                 layout_.fontSize * context.pixelsPerUnit, place, ink);
        if (glyph.styled.link != StyledCharacter::kNoLink) Underline(context, cell, layout_.fontSize, ink);
    }
}

void Label::DrawWhileEditing(const DrawContext& context) const {
    const Vec2 topLeft = TopLeft();
    // A copy, because SetClip replaces the canvas's clip and the old one is put back at the end.
    const std::optional<Rect> outerClip = context.canvas.Clip();
    const Rect field = OnCanvas(context, Bounds());
    context.canvas.SetClip(field.Intersection(outerClip.value_or(field)));

    DrawGlyphs(context, topLeft, std::nullopt);
    const std::size_t composedEnd = editing->caret + DecodeUtf8(editing->composition).size();
    // A caret of 3 with two composed characters underlines glyphs 3 and 4.
    for (std::size_t i = editing->caret; i < std::min(composedEnd, layout_.glyphs.size()); ++i) {
        Underline(context, GlyphCell(layout_.glyphs[i], topLeft), fontSize, Faded(context));
    }
    if (editing->showsCaret) {
        // Borrows GlyphCell for a thin cell of the line's height at the caret.
        const Rect caret = GlyphCell({.x = CaretOffset(), .advance = kStroke * fontSize}, topLeft);
        context.canvas.FillRect(OnCanvas(context, caret), Faded(context));
    }
    context.canvas.SetClip(outerClip);
}

}  // namespace hangars::ui
