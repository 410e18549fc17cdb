#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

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

    Required<ui::Sprite> _Image{this, "_Image"};  // A disc that fills clockwise from twelve o'clock.
    Required<ui::Label> _Text{this, "_Text"};     // Reads outwards, and its pivot keeps it clear of the hub.
    Required<GameObject> farEdge{this, "farEdge"};  // The line at which the fill ends.
};

}  // namespace hangars
