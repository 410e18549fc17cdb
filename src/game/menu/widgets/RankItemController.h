#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One row of a ranking. The ranking page makes the rows and reuses them.
class RankItemController : public Component {
public:
    void SetData(int rank, std::string name, std::string record);

    Required<ui::Label> lblRank{this, "lblRank"};
    Required<ui::Label> lblName{this, "lblName"};
    Required<ui::Label> lblRecord{this, "lblRecord"};
    Required<ui::Sprite> ImgMedal{this, "ImgMedal"};
};

}  // namespace hangars
