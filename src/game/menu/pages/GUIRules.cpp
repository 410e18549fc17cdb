/*
 * Fills a table with the numbered rules and leads back to the main menu on OK or the Back key.
 */
#include "game/menu/pages/GUIRules.h"

#include "game/menu/pages/GUIMainMenu.h"
#include "ui/Label.h"
#include "ui/Table.h"

namespace hangars {

// Adds rows without removing any, so it should run once for a table. Number 3 makes the row rule_3
// with the key GUIRules_rule_3.
void GUIRules::CreateRules(ui::Table& table, const Template& rowTemplate) {
    for (int number = 1; number <= kRuleCount; ++number) {
        GameObject& row = Scene::Get().Instantiate(rowTemplate, *table.gameObject);
        row.name = "rule_" + std::to_string(number);
        row.GetInChildren<ui::Label>()->SetKey("GUIRules_" + row.name);
    }
    table.Reposition();
}

void GUIRules::Start() {
    GUIBase::Start();
    CreateRules(*tblRules, rulePrefab);
}

void GUIRules::Update() {
    if (BackKeyDown()) BtnOkClicked();
}

void GUIRules::BtnOkClicked() {
    if (AcceptPress()) SwitchPage(*guiMainMenu, /*isMoveToLeftSide=*/false);
}

}  // namespace hangars
