#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Required.h"
#include "game/screens/DialogBase.h"
#include "game/screens/Notice.h"

namespace hangars {

namespace ui {
class Label;
}

// The game's message box: a title, a text and one or two buttons. Each scene has its own.
class DialogMessage2 : public DialogBase {
public:
    using ClickAction = std::function<void(const std::string& caption)>;

    static constexpr float kButtonPairOffset = 110;  // Of each button from the middle, when there are two.

    void Update() override;

    void Show(const Notice& notice);
    void ShowOnTop(const Notice& notice);
    // The same with texts that are already localized.
    void ShowDialog(const std::string& title, const std::string& message,
                    std::vector<std::string> _buttonNames, ClickAction _onClickAction,
                    bool _immediately = false, bool _isTopDialog = false);

    void Btn1Clicked();
    void Btn2Clicked();

    Required<ui::Label> lblTitle{this, "lblTitle"};
    Required<GameObject> imgUntitled{this, "imgUntitled"};  // Stands in for an empty title.
    Required<ui::Label> lblMessage{this, "lblMessage"};
    Required<GameObject> button1{this, "button1"};
    Required<GameObject> button2{this, "button2"};
    Required<ui::Label> lblButton1{this, "lblButton1"};
    Required<ui::Label> lblButton2{this, "lblButton2"};

private:
    void Answer(std::size_t button);

    ClickAction onClickAction;
    std::vector<std::string> buttonNames;
    bool isAnswered_ = false;
};

}  // namespace hangars
