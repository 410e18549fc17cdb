/*
 * Turns the selected button's position into a page number and slides the grid by whole pages.
 * Awake reads the buttons and measures that the later steps rely on, so it has to run first. A
 * selection change sets Page from the button, while PageUp and PageDown set Page first and let
 * ChangeLayout bring the selection after it.
 */
#include "game/wheel/VerticleGridLayoutSnapScroll.h"

#include "game/wheel/UIExtension.h"
#include "game/wheel/UIManager.h"
#include "ui/Grid.h"

namespace hangars {

void VerticleGridLayoutSnapScroll::Awake() {
    selectableChilds = UIExtension::ChildsOf<ui::Button>(*gameObject);
    layoutgroup = gameObject->Get<ui::Grid>();
    DefaultOffset = layoutgroup->cellSize.y / 2;
    InsSpace = layoutgroup->cellSize.y + layoutgroup->spacing.y;
}

void VerticleGridLayoutSnapScroll::Start() {
    UIManager::Instance()->EventSelectableChanged.Subscribe(*this, [this] { OnSelectableChange(); });
}

int VerticleGridLayoutSnapScroll::ButtonsPerPage() const { return MaxRow * layoutgroup->columns; }

void VerticleGridLayoutSnapScroll::OnSelectableChange() {
    const UIManager& manager = *UIManager::Instance();
    if (!gameObject->ActiveInHierarchy() || !manager.CacheSelectable) return;

    if (manager.IndexOfSelected(selectableChilds) >= 0) {
        // Rows lie at negative y. With cells 100 high and 20 apart, the fifth row's centre is at
        // -530, which gives 480 / 120 = 4 and, at three rows a page, page 1.
        const float below = std::abs(manager.CacheSelectable->localPosition.y + DefaultOffset);
        Page = static_cast<int>(std::lround(below / InsSpace)) / MaxRow;
    }
    ChangeLayout(0);
}

void VerticleGridLayoutSnapScroll::ChangeLayout(int skipfactor) {
    gameObject->localPosition.y = InsSpace * static_cast<float>(Page * MaxRow);

    UIManager& manager = *UIManager::Instance();
    const int selected = manager.IndexOfSelected(selectableChilds);
    if (selected < 0) return DisableCullObjects();

    for (ui::Button* button : selectableChilds) {
        if (button) button->navigation = normalNav;
    }
    // A jump past either end lands on the first or last button. The list cannot be empty here,
    // because selected is an index into it.
    const int next = std::clamp(selected + skipfactor * ButtonsPerPage(), 0, ButtonCount() - 1);
    manager.Select(selectableChilds[next]);
}

void VerticleGridLayoutSnapScroll::DisableCullObjects() {
    for (int index = 0; index < ButtonCount(); ++index) {
        if (ui::Button* button = selectableChilds[index]) {
            button->navigation = index / ButtonsPerPage() == Page ? normalNav : cullNav;
        }
    }
}

void VerticleGridLayoutSnapScroll::PageUp() {
    if (Page <= 0) return;
    --Page;
    ChangeLayout(-1);
}

void VerticleGridLayoutSnapScroll::PageDown() {
    if (Page >= ButtonCount() / ButtonsPerPage() - 1) return;
    ++Page;
    ChangeLayout(1);
}

}  // namespace hangars
