#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Label;
}

// The notice of a mini game, whose scene owns it. It goes by itself unless it is permanent, and its button
// leaves the scene. Messages are already localized.
class DialogMessage : public Component {
public:
    void ShowMessage(std::string message, std::string_view soundEffect = {}, bool isPermanent = false,
                     bool showBtnClose = false);
    void ShowMessageWithBlackCurtain(std::string message, bool showBtnClose);
    void ForceClose();
    void BtnCloseClicked();

    Required<GameObject> goBlackCurtain{this, "goBlackCurtain"};
    Required<ui::Label> txtMessage{this, "txtMessage"};
    Required<GameObject> goBtnClose{this, "goBtnClose"};

private:
    Routine CloseAfterAWhile();
};

}  // namespace hangars
