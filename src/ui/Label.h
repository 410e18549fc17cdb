#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/Widget.h"
#include "ui/text/TextLayout.h"

namespace hangars::ui {

// A text. It wraps at the widget's width and shrinks to fit its height and maxLines; a side of 0 follows the
// text. Within a given height the pivot's y places the text, so a pivot at the top hangs it from there.
// Nothing is measured until somebody asks or it is drawn.
class Label : public Widget {
public:
    // What a text field adds while it has the focus. The text is then one line that slides under the caret.
    struct Editing {
        std::size_t caret = 0;    // In characters.
        std::string composition;  // Shown underlined at the caret.
        bool showsCaret = true;
    };

    float fontSize = 28;
    FontWeight weight = FontWeight::Bold;
    Align align = Align::Centre;
    int maxLines = 0;  // 0 for no limit.
    float lineSpacing = 1.3F;
    bool hasMarkup = false;        // See Markup.h. Off by default, because players choose their own names.
    std::optional<Colour> shadow;  // A copy just below the text.
    std::optional<Editing> editing;

    std::string Text() const;
    // A text that stays as it is.
    void SetText(std::string text);
    // A text of the localization table, which follows the language.
    void SetKey(std::string key);
    const std::string& Key() const { return key_; }

    const TextLayout& Layout() const;
    // The room that the text itself takes.
    Vec2 PrintedSize() const { return Layout().size; }
    // The address of the link at a point of the world (see Pointer::WorldPosition), or an empty text.
    std::string LinkAt(Vec2 world) const;
    // The caret position nearest to a point of the world.
    std::size_t CaretAt(Vec2 world) const;

    Rect Bounds() const override;
    void Draw(const DrawContext& context) override;
    // Rasterises the letters of a text as this label would draw it, without drawing them: for a text that
    // code will put here later.
    void PrepareLetters(const DrawContext& context, std::string_view text) const;
    // The same for a label that is not made yet.
    static void PrepareLetters(const DrawContext& context, std::string_view text, const TextStyle& style,
                               bool hasMarkup = false);

private:
    struct Source {
        std::string text;
        TextStyle style;
        bool hasMarkup = false;

        bool operator==(const Source&) const = default;
    };

    Source CurrentSource() const;
    Vec2 TopLeft() const;
    Rect GlyphCell(const TextLayout::Glyph& glyph, Vec2 topLeft) const;
    float CaretOffset() const;
    void DrawGlyphs(const DrawContext& context, Vec2 topLeft, std::optional<Colour> flatColour) const;
    void DrawWhileEditing(const DrawContext& context) const;

    std::string text_;
    std::string key_;
    mutable std::optional<Source> laidOut_;
    mutable TextLayout layout_;
};

}  // namespace hangars::ui
