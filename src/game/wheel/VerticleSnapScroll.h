#pragma once

#include <vector>

#include "engine/Component.h"

namespace hangars {

namespace ui {
class Button;
class Table;
}  // namespace ui

// Moves its object, a ui::Table of buttons, so that the selected button stays within the rows in view. It
// belongs on a screen of the UIManager.
class VerticleSnapScroll : public Component {
public:
    float MaxView = 4;   // Rows.
    float CellSize = 0;  // A row's height.

    void Awake() override;
    void Start() override;

    void OnSelectableChange();
    void Up() { MoveSelection(-1); }
    void Down() { MoveSelection(1); }

private:
    void MoveSelection(int rows);

    std::vector<Ref<ui::Button>> selectableChilds;
    ui::Table* layoutgroup = nullptr;
    float InsSpace = 0;  // From one row to the next.
};

}  // namespace hangars
