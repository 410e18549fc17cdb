#pragma once

#include <string>
#include <vector>

#include "rules/MyColour.h"

namespace hangars {

class Pictures;

namespace rules {
struct Board;
}

// The pictures of the boards, painted from the same data that the rules follow.
namespace scenes {

// Width and height in board units. The centre of a picture is the origin of its board.
inline constexpr float kBoardPictureSize = 640;

// SVG text that shows the hangars and paths of the given colours, and the board's danger zone if it is on.
std::string PaintBoard(const rules::Board& board, const std::vector<MyColour>& shown, bool isDangerZoneOn);

// Adds "_Map/map_0" to "_Map/map_16", and "_Map/map_16_rnb" and "_Map/map_16_yng" for two players, each of
// the last three again with "_dz" after it for a game with the danger zone, and returns those names. Each is
// painted when it is first used.
std::vector<std::string> AddBoardPictures(Pictures& pictures);

}  // namespace scenes
}  // namespace hangars
