#pragma once

#include <functional>
#include <string>

#include "scenes/theme/Basics.h"
#include "ui/Button.h"
#include "ui/TextInput.h"
#include "ui/Toggle.h"

// Things to tap and type in. None makes a sound: that is up to the handler.
namespace hangars::theme {

using Action = std::function<void()>;

struct ButtonOptions {
    std::string text;
    std::string icon;  // A picture's name, such as "icons/play".
    Vec2 at{0, 0};
    Vec2 size{260, 80};
    Colour colour = kBlue;  // A light one (kCream, kWhite, kYellow) gets dark text.
    float fontSize = 30;
    float radius = 1000;  // A pill by default; about 28 makes a tile.
};
// A pill with a lip. It always has a caption. Children of Face() sink with it.
ui::Button& Button(GameObject& parent, std::string name, const ButtonOptions& options, Action onClick = {});
GameObject& Face(const ui::Button& button);

struct IconButtonOptions {
    std::string icon;
    Vec2 at{0, 0};
    float size = 76;
    Colour colour = kBlue;
    std::string text;  // A small caption below the disc.
};
ui::Button& IconButton(GameObject& parent, std::string name, const IconButtonOptions& options,
                       Action onClick = {});

// A small question mark beside whatever it explains.
ui::Button& HelpButton(GameObject& parent, std::string name, Vec2 at, Action onClick);

// Makes a button of anything: a picture, a card, a row. Its scale dips while it is pressed.
ui::Button& Tappable(GameObject& object, Vec2 size, Action onClick = {});

struct TabOptions {
    std::string text;
    std::string icon;
    Vec2 at{0, 0};
    Vec2 size{148, 72};
    // Tabs that join into a bar: tab_left, tab_mid and tab_right, each also with _selected. Tabs that stand
    // apart: btn_shop_unselected, btn_shop_coin_selected and btn_shop_free_selected. All take dark text.
    std::string sprite = "tab_mid";
};
// The page shows which tab is current by changing the background's sprite and the caption's colour.
ui::Button& Tab(GameObject& parent, std::string name, const TabOptions& options, Action onClick = {});

struct SwitchOptions {
    std::string text;
    std::string icon;
    Vec2 at{0, 0};
    float width = 480;
};
// A row, 72 high, with its caption on the left and a switch on the right. All of it can be tapped.
ui::Toggle& Switch(GameObject& parent, std::string name, const SwitchOptions& options, Action onClick = {});

struct ChoiceOptions {
    std::string text;
    std::string icon;
    Vec2 at{0, 0};
    Vec2 size{160, 72};
    Colour colour = kBlue;  // While it is on.
    float fontSize = 24;
    ui::RadioGroup* group = nullptr;  // From `someObject.Add<ui::RadioGroup>()`.
};
// A chip that lights up while it is on: one choice of several.
ui::Toggle& Choice(GameObject& parent, std::string name, const ChoiceOptions& options, Action onClick = {});

struct TextFieldOptions {
    std::string hint;
    Vec2 at{0, 0};
    Vec2 size{400, 72};
    int characterLimit = 0;
    bool takesDigitsOnly = false;
    ui::Align align = ui::Align::Left;
    float fontSize = 28;
};
ui::TextInput& TextField(GameObject& parent, std::string name, const TextFieldOptions& options,
                         Action onSubmit = {});

}  // namespace hangars::theme
