#pragma once

#include "scenes/board/Airfield.h"
#include "scenes/board/Svg.h"

// The layers of a board picture, from the ground up.
namespace hangars::scenes::board {

void PaintGround(Svg& svg, const Airfield& airfield);
void PaintDangerZone(Svg& svg, const Airfield& airfield);
void PaintHangars(Svg& svg, const Airfield& airfield);
void PaintTaxiways(Svg& svg, const Airfield& airfield);
void PaintRoutes(Svg& svg, const Airfield& airfield);
void PaintLands(Svg& svg, const Airfield& airfield);

}  // namespace hangars::scenes::board
