#include "game/menu/pages/GUIAboutUs.h"

#include "engine/Input.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "ui/Label.h"

namespace hangars {

void GUIAboutUs::Start() {
    GUIBase::Start();
    txtGameName->SetKey("txt_game_title_android");
}

void GUIAboutUs::Update() {
    if (Input::Get().KeyHeld(Key::Escape)) BtnOkClicked();
}

void GUIAboutUs::BtnOkClicked() {
    if (AcceptPress()) SwitchPage(*guiMainMenu, /*isMoveToLeftSide=*/false);
}

}  // namespace hangars
