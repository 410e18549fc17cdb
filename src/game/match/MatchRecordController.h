#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class GameBoardController;
class MatchRecord;

// The statistics table of a local game, with one column for each colour. It fills itself whenever it is
// switched on. The result dialog owns it.
class MatchRecordController final : public Component {
public:
    template <class T>
    using ByColour = std::array<T*, 4>;

    Required<GameBoardController> gameBoardController{this, "gameBoardController"};
    ByColour<GameObject> Grp_P{};  // A column's figures, which start switched off.
    ByColour<ui::Sprite> imgPlaneList{};
    ByColour<ui::Sprite> imgRankList{};
    ByColour<ui::Label> lblRank_P{};
    ByColour<ui::Label> lblPF_P{};    // Planes finished.
    ByColour<ui::Label> lblPK_P{};    // Planes captured.
    ByColour<ui::Label> lblPC_P{};    // Planes lost.
    ByColour<ui::Label> lblTS_P{};    // Total steps.
    ByColour<ui::Label> lblFly_P{};   // Jumps and flights.
    ByColour<ui::Label> lblR6_P{};    // Sixes.
    ByColour<ui::Label> lblR666_P{};  // Triple sixes.

    void OnEnable() override { Init(); }
    void Init();
    // The rank that an unfinished colour has for now. Those with as many planes finished share it.
    int GetAndCountRank(int id) const;

private:
    void LocalDisappearColume();
    void LoadRecord();
    void SetRank();
    void SetRankImage(int id, int rank);

    MatchRecord* matchRecord = nullptr;
};

}  // namespace hangars
