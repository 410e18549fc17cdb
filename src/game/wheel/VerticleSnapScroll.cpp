/*
 * Scrolls the table by the least that brings the selected button into view, and leaves it alone
 * when the button is in view already. OnSelectableChange multiplies the button's index by the row
 * step that Awake worked out.
 */
#include "game/wheel/VerticleSnapScroll.h"

#include "game/wheel/UIExtension.h"
#include "game/wheel/UIManager.h"
#include "ui/Button.h"
#include "ui/Table.h"

namespace hangars {

void VerticleSnapScroll::Awake() {
    selectableChilds = UIExtension::ChildsOf<ui::Button>(*gameObject);
    layoutgroup = gameObject->Get<ui::Table>();
    InsSpace = CellSize + layoutgroup->spacing;
}

void VerticleSnapScroll::Start() {
    UIManager::Instance()->EventSelectableChanged.Subscribe(*this, [this] { OnSelectableChange(); });
}

void VerticleSnapScroll::OnSelectableChange() {
    const int selected = UIManager::Instance()->IndexOfSelected(selectableChilds);
    if (!gameObject->ActiveInHierarchy() || selected < 0) return;

    const float asFirstRow = InsSpace * static_cast<float>(selected);
    const float asLastRow = asFirstRow - InsSpace * (MaxView - 1);
    float& y = gameObject->localPosition.y;
    // With rows 50 apart and four in view, index 6 allows 150 to 300: a y of 100 becomes 150, and
    // 200 stays.
    y = std::min(std::max(y, asLastRow), asFirstRow);
}

void VerticleSnapScroll::MoveSelection(int rows) {
    UIManager& manager = *UIManager::Instance();
    const int selected = manager.IndexOfSelected(selectableChilds);
    if (selected < 0) return;
    const int last = static_cast<int>(selectableChilds.size()) - 1;
    manager.Select(selectableChilds[std::clamp(selected + rows, 0, last)]);
}

}  // namespace hangars
