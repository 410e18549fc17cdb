#pragma once

#include <string>

#include "engine/Component.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One row of a ranking. The ranking page makes the rows and reuses them.
class RankItemController : public Component {
public:
    void SetData(int rank, std::string name, std::string record);

    ui::Label* lblRank = nullptr;
    ui::Label* lblName = nullptr;
    ui::Label* lblRecord = nullptr;
    ui::Sprite* ImgMedal = nullptr;
};

}  // namespace hangars
