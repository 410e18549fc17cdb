#pragma once

#include "engine/Required.h"
#include "engine/Scene.h"
#include "game/screens/GUIBase.h"

namespace hangars {

namespace ui {
class Table;
}
class GUIMainMenu;

// The rules on a page of their own. The menu scene owns it.
class GUIRules : public GUIBase {
public:
    static constexpr int kRuleCount = 14;

    // Fills the table with a row for each rule, in reading order. The text goes into the row's first label.
    static void CreateRules(ui::Table& table, const Template& rowTemplate);

    void Start() override;
    void Update() override;

    void BtnOkClicked();

    Required<GUIMainMenu> guiMainMenu{this, "guiMainMenu"};
    Required<ui::Table> tblRules{this, "tblRules"};
    Template rulePrefab;
};

}  // namespace hangars
