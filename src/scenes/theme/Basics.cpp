/*
 * Builds texts, pictures and flat surfaces from option structs. Label and Sprite each create the
 * child object and put one component on it; Paragraph adjusts what Label made, and Shape, Panel,
 * Card, Avatar and CoinBadge are composed from Sprite and Label, so a change to these two reaches
 * the rest. No state is kept between calls, and the references returned point at components or
 * objects in the new subtree.
 */
#include "scenes/theme/Basics.h"

namespace hangars::theme {
namespace {

// The corner radius of the art that every shape is cut from.
constexpr float kRoundRadius = 64;
// The shadow that the panel's art has around it.
constexpr Vec2 kPanelMargin{32, 32};
constexpr float kCardRadius = 20;

}  // namespace

ui::Label& Label(GameObject& parent, std::string name, const LabelOptions& options) {
    auto& label = parent.CreateChild(std::move(name), options.at).Add<ui::Label>();
    // A key wins when both are given; with neither, the label starts with empty text.
    options.text.empty() ? label.SetText(options.literal) : label.SetKey(options.text);
    label.fontSize = options.fontSize;
    label.weight = options.weight;
    label.colour = options.colour;
    if (options.colour == kWhite) label.shadow = kTextShadow;
    label.align = options.align;
    // The pivot follows the alignment, so a left-aligned text runs to the right from `at` and a
    // right-aligned one to the left.
    label.pivot.x = ui::ShareBefore(options.align);
    label.size.x = options.width;
    // Only a width can make a line too many; breaks in the text itself are meant.
    label.maxLines = options.width > 0 ? options.lines : 0;
    return label;
}

ui::Label& Paragraph(GameObject& parent, std::string name, const ParagraphOptions& options) {
    auto& label = Label(parent, std::move(name),
                        {.text = options.text,
                         .at = options.at,
                         .fontSize = options.fontSize,
                         .colour = options.colour,
                         .align = options.align,
                         .weight = FontWeight::Regular});
    // Label was given no width, so it left maxLines at 0 and the text may wrap over as many lines
    // as it needs.
    label.size = {options.width, options.height};
    label.pivot = {0.5F, 1};
    label.lineSpacing = 1.4F;
    label.hasMarkup = options.hasMarkup;
    return label;
}

ui::Sprite& Sprite(GameObject& parent, std::string name, const SpriteOptions& options) {
    auto& sprite =
        parent.CreateChild(std::move(name), options.at).Add<ui::Sprite>(options.sprite, options.size);
    sprite.colour = options.colour;
    return sprite;
}

ui::Sprite& Shape(GameObject& parent, std::string name, const ShapeOptions& options) {
    auto& shape = Sprite(parent, std::move(name), {"theme/round", options.at, options.size, options.colour});
    // A radius of 20 gives 20 / 64 = 0.3125 of the art's own corners.
    shape.cornerScale = options.radius / kRoundRadius;
    return shape;
}

GameObject& Panel(GameObject& parent, std::string name, const PanelOptions& options) {
    return *Sprite(parent, std::move(name), {"theme/panel", options.at, options.size + kPanelMargin})
                .gameObject;
}

GameObject& Card(GameObject& parent, std::string name, const PanelOptions& options) {
    GameObject& card =
        *Shape(parent, std::move(name), {options.at, options.size, kCreamEdge, kCardRadius}).gameObject;
    // Being 4 narrower, 6 lower and raised by 1, it leaves an edge of 2 at the sides and top and
    // of 4 at the bottom.
    Shape(card, "Surface", {{0, 1}, options.size - Vec2(4, 6), kWhite, kCardRadius - 2});
    return card;
}

ui::Sprite& Avatar(GameObject& parent, std::string name, const AvatarOptions& options) {
    const Vec2 size{options.size, options.size};
    GameObject& frame = parent.CreateChild(std::move(name), options.at);
    // The frame lies over the picture and hides its square corners.
    auto& picture = Sprite(frame, "Picture", {.sprite = options.sprite, .size = size * 0.88F});
    Sprite(frame, "Frame", {.sprite = "theme/avatar_frame", .size = size, .colour = options.colour});
    return picture;
}

ui::Label& CoinBadge(GameObject& parent, const BadgeOptions& options) {
    constexpr float kCoinSize = 56;
    GameObject& badge =
        *Shape(parent, "CoinBadge", {options.at, {options.width, 50}, kInk.WithAlpha(0.55F)}).gameObject;
    // With a width of 190 the coin's centre is at -73, so its left edge at -101 stands 6 beyond
    // the pill's at -95.
    Sprite(badge, "Coin", {"coin", {(kCoinSize - options.width) / 2 - 6, 0}, {kCoinSize, kCoinSize}});
    return Label(badge, "LblCoin",
                 {.literal = "0", .at = {19, 0}, .colour = kWhite, .width = options.width - 70});
}

}  // namespace hangars::theme
