#pragma once

#include <array>
#include <string_view>

#include "engine/Required.h"
#include "rules/MyColour.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class GameBoardController;

// The bar behind the dice button of a local game. It takes the colour and the name of the seat whose turn it
// is, and says what that seat is to do next.
class TurnIndicator : public Component {
public:
    struct Look {
        Colour bar;
        Colour text;
    };

    GameBoardController* gameController = nullptr;
    Required<ui::Sprite> imgBar{this, "imgBar"};
    Required<ui::Label> lblSeat{this, "lblSeat"};
    Required<ui::Label> lblPrompt{this, "lblPrompt"};
    std::array<Look, 4> looks;  // By colour.

    void Update() override;

private:
    std::string_view PromptKey() const;
    void ShowSeat(MyColour colour);

    MyColour shownColour_ = MyColour::NONE;
    std::string_view shownPrompt_;
};

}  // namespace hangars
