#pragma once

#include "engine/Required.h"
#include "game/menu/widgets/MakerLinks.h"
#include "game/screens/GUIBase.h"

namespace hangars {

namespace ui {
class Label;
}
class GUIMainMenu;

// The game's name and the maker's links on a page of their own. The menu scene owns it.
class GUIAboutUs : public GUIBase, public MakerLinks {
public:
    GUIAboutUs() : MakerLinks(static_cast<GUIBase&>(*this)) {}

    void Start() override;
    void Update() override;

    void BtnOkClicked();

    Required<ui::Label> txtGameName{this, "txtGameName"};
    Required<GUIMainMenu> guiMainMenu{this, "guiMainMenu"};
};

}  // namespace hangars
