/*
 * Lets the player enter a number digit by digit. Update turns the held axis into timed steps,
 * ChangeValue applies a step to the selected cell's place value, and UpdateGraphic writes each
 * digit back to its cell.
 */
#include "game/wheel/IntegerGrid.h"

#include "engine/Clock.h"
#include "engine/Input.h"
#include "game/wheel/IntegerCell.h"
#include "game/wheel/UIExtension.h"
#include "game/wheel/UIManager.h"

namespace hangars {
namespace {

constexpr int kBase = 10;

}  // namespace

void IntegerGrid::FreshSelectableChilds() {
    selectableChilds = UIExtension::ChildsOf<IntegerCell>(*gameObject);
    int placeValue = 1;
    // Runs from the last cell, the units, to the first: three cells get 1, 10 and 100, and
    // MaxValue becomes 999.
    for (auto cell = selectableChilds.rbegin(); cell != selectableChilds.rend(); ++cell) {
        (*cell)->increment = placeValue;
        placeValue *= kBase;
    }
    MaxValue = placeValue - 1;
}

void IntegerGrid::ChangeValue(int factor) {
    const UIManager* manager = UIManager::Instance();
    const int selected = manager ? manager->IndexOfSelected(selectableChilds) : -1;
    if (selected < 0) return;

    // The step carries into other digits and stops at the ends: with two cells, 95 plus a ten
    // gives 99.
    const int changed = std::clamp(Value + factor * selectableChilds[selected]->increment, 0, MaxValue);
    if (changed == Value) return;
    Value = changed;
    OnValueChanged.Raise(Value);
    UpdateGraphic();
}

void IntegerGrid::UpdateGraphic() {
    for (IntegerCell* cell : selectableChilds) {
        // For 407, the tens cell shows 407 / 10 % 10 = 0.
        if (cell) cell->UpdateText(Value / cell->increment % kBase);
    }
}

void IntegerGrid::Update() {
    const UIManager* manager = UIManager::Instance();
    const float direction = manager ? Input::Get().Axis(manager->m_InputModule.verticalAxis) : 0;
    if (direction == 0) {
        LastInput = 0;
        return;
    }
    if (timer > 0) timer -= Clock::Get().deltaTime;
    if (timer > 0) return;

    const bool hasReversed = LastInput == -direction;
    // A held key steps at once, again after 0.3 seconds, then every 0.1. A direct reversal only
    // restarts the longer delay.
    timer = LastInput == direction ? threshold : DelayThreshold;
    LastInput = direction;
    if (!hasReversed) ChangeValue(static_cast<int>(direction));
}

}  // namespace hangars
