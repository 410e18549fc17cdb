#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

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

    GameObject* goBlackCurtain = nullptr;
    ui::Label* txtMessage = nullptr;
    GameObject* goBtnClose = nullptr;

private:
    Routine CloseAfterAWhile();
};

}  // namespace hangars
