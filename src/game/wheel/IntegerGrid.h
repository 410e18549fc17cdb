#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace hangars {

class IntegerCell;

// A number of up to nine digits, entered with the up and down keys in whichever of its IntegerCells is
// selected. A key that is held repeats. It belongs on a screen of the UIManager.
class IntegerGrid : public Component {
public:
    int Value = 0;
    int MaxValue = 0;
    float DelayThreshold = 0.3F;  // Seconds before the first repeat.
    float threshold = 0.1F;       // Between the others.
    Event<int> OnValueChanged;

    void Awake() override { FreshSelectableChilds(); }
    void Update() override;

    void FreshSelectableChilds();
    void Increase() { ChangeValue(1); }
    void Decrease() { ChangeValue(-1); }
    void ChangeValue(int factor);
    void UpdateGraphic();

private:
    std::vector<Ref<IntegerCell>> selectableChilds;
    float timer = 0;
    float LastInput = 0;
};

}  // namespace hangars
