#pragma once

#include <string>

#include "engine/GameObject.h"
#include "scenes/theme/Palette.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

// Texts, pictures and surfaces. Like every builder of the theme, each makes one named child of the parent;
// `at` is its centre unless said otherwise, and `text`, `title` and `hint` are localization keys.
namespace hangars::theme {

struct LabelOptions {
    std::string text;
    std::string literal;  // In place of a key: a number, a symbol.
    Vec2 at{0, 0};        // The left or right end of a text that is aligned that way.
    float fontSize = kBodyText;
    Colour colour = kInk;  // White text gets a soft shadow.
    ui::Align align = ui::Align::Centre;
    float width = 0;  // The text shrinks to fit; 0 for no limit.
    int lines = 1;    // 0 for no limit.
    FontWeight weight = FontWeight::Bold;
};
ui::Label& Label(GameObject& parent, std::string name, const LabelOptions& options);

struct ParagraphOptions {
    std::string text;
    Vec2 at{0, 0};  // The middle of its top edge.
    float width = 520;
    float height = 0;  // The text shrinks to fit; 0 lets it grow downwards.
    float fontSize = kBodyText;
    Colour colour = kInk;
    ui::Align align = ui::Align::Left;
    bool hasMarkup = false;
};
// Running text in the lighter weight.
ui::Label& Paragraph(GameObject& parent, std::string name, const ParagraphOptions& options);

struct SpriteOptions {
    std::string sprite;
    Vec2 at{0, 0};
    Vec2 size{0, 0};  // The picture's own by default.
    Colour colour = kWhite;
};
ui::Sprite& Sprite(GameObject& parent, std::string name, const SpriteOptions& options);

struct ShapeOptions {
    Vec2 at{0, 0};
    Vec2 size{0, 0};
    Colour colour = kWhite;
    float radius = 1000;  // At most half the shorter side, so the default is a pill or a disc.
};
// A flat rectangle with round corners. With fillAmount it is a progress bar.
ui::Sprite& Shape(GameObject& parent, std::string name, const ShapeOptions& options);

struct PanelOptions {
    Vec2 at{0, 0};
    Vec2 size{kContentWidth, 120};
};
// The cream surface with an edge and a shadow that content sits on; also a row of a list on the sky.
GameObject& Panel(GameObject& parent, std::string name, const PanelOptions& options);
// A white surface with a fine edge, for a row or tile on a panel.
GameObject& Card(GameObject& parent, std::string name, const PanelOptions& options);

struct AvatarOptions {
    std::string sprite = "avatar_grey";
    Vec2 at{0, 0};
    float size = 96;
    Colour colour = kWhite;  // The frame's.
};
// A square picture in a frame with round corners. Gives the picture; the frame is its parent.
ui::Sprite& Avatar(GameObject& parent, std::string name, const AvatarOptions& options);

struct BadgeOptions {
    Vec2 at{0, 0};
    float width = 190;
};
// A coin and an amount on a dark pill, named "CoinBadge". Gives the amount's label, "LblCoin".
ui::Label& CoinBadge(GameObject& parent, const BadgeOptions& options);

}  // namespace hangars::theme
