#pragma once

#include "engine/Component.h"

namespace hangars::ui {

class Label;
class Sprite;

// Keeps a sprite behind a label for as long as the label shows anything, and fades it with the label.
class LabelPlate : public Component {
public:
    LabelPlate(Sprite& plate, const Label& label) : plate_(plate), label_(label) {}

    void Update() override;

private:
    Sprite& plate_;
    const Label& label_;
};

}  // namespace hangars::ui
