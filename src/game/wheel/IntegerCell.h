#pragma once

#include <string>

#include "engine/GameObject.h"
#include "ui/Label.h"

namespace hangars {

// One digit of the IntegerGrid above it.
class IntegerCell : public Component {
public:
    int increment = 1;  // The digit's place value, set by the grid.

    void Awake() override { m_Text = gameObject->GetInChildren<ui::Label>(); }

    void UpdateText(int value) {
        if (m_Text) m_Text->SetText(std::to_string(value));
    }

private:
    Ref<ui::Label> m_Text;
};

}  // namespace hangars
