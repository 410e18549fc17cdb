#pragma once

#include "engine/Component.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

struct Reward;

// One slice of the wheel, which owns it. All its parts stand at the hub.
class RewardIns : public Component {
public:
    // Slice 0 is centred on twelve o'clock, and the others follow clockwise.
    void Place(int index, int sliceCount, Colour colour);
    void UpdateRewardData(const Reward& reward);
    // Blinks a few times.
    void Flash();

    ui::Sprite* _Image = nullptr;   // A disc that fills clockwise from twelve o'clock.
    ui::Label* _Text = nullptr;     // Reads outwards, and its pivot keeps it clear of the hub.
    GameObject* farEdge = nullptr;  // The line at which the fill ends.
};

}  // namespace hangars
