/*
 * Shows the game's name and returns to the main menu; the back key and the button share one path,
 * so AcceptPress guards both.
 */
#include "game/menu/pages/GUIAboutUs.h"

#include "game/menu/pages/GUIMainMenu.h"
#include "ui/Label.h"

namespace hangars {

void GUIAboutUs::Start() {
    GUIBase::Start();
    txtGameName->SetKey("txt_game_title_android");
}

void GUIAboutUs::Update() {
    if (BackKeyDown()) BtnOkClicked();
}

void GUIAboutUs::BtnOkClicked() {
    if (AcceptPress()) SwitchPage(*guiMainMenu, /*isMoveToLeftSide=*/false);
}

}  // namespace hangars
