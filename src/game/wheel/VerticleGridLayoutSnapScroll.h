#pragma once

#include <vector>

#include "ui/Button.h"

namespace hangars {

namespace ui {
class Grid;
}

// Moves its object, a ui::Grid of buttons, a page at a time so that the selected button is in view. While
// the selection is elsewhere, the keys reach only the page in view. It belongs on a screen of the UIManager.
class VerticleGridLayoutSnapScroll : public Component {
public:
    int MaxRow = 3;  // Rows on a page.
    int Page = 0;

    void Awake() override;
    void Start() override;

    void OnSelectableChange();
    // Shows `Page`, and takes the selection along by so many pages.
    void ChangeLayout(int skipfactor);
    void DisableCullObjects();
    void PageUp();
    // Goes no further than the last page that is full.
    void PageDown();

private:
    static constexpr auto cullNav = ui::Button::Navigation::None;
    static constexpr auto normalNav = ui::Button::Navigation::Automatic;

    int ButtonCount() const { return static_cast<int>(selectableChilds.size()); }
    int ButtonsPerPage() const;

    std::vector<Ref<ui::Button>> selectableChilds;
    ui::Grid* layoutgroup = nullptr;
    float DefaultOffset = 0;  // From the grid's top edge to the centres of the first row.
    float InsSpace = 0;       // From one row to the next.
};

}  // namespace hangars
