#include "scenes/board/BoardPictures.h"

#include "engine/draw/Pictures.h"
#include "scenes/board/Layers.h"

namespace hangars::scenes {

std::string PaintBoard(const rules::Board& board, const std::vector<MyColour>& shown) {
    const board::Airfield airfield(board, shown);
    Svg svg(kBoardPictureSize);
    board::PaintGround(svg, airfield);
    board::PaintDangerZone(svg, airfield);
    board::PaintHangars(svg, airfield);
    board::PaintTaxiways(svg, airfield);
    board::PaintRoutes(svg, airfield);
    board::PaintLands(svg, airfield);
    return svg.Finish();
}

std::vector<std::string> AddBoardPictures(Pictures& pictures) {
    std::vector<std::string> names;
    const auto add = [&](int number, const char* suffix, const board::Colours& shown) {
        names.push_back("_Map/map_" + std::to_string(number) + suffix);
        pictures.AddPainter(names.back(),
                            [number, shown] { return PaintBoard(rules::GetBoard(number), shown); });
    };
    for (int number = 0; number < rules::kBoardCount; ++number) {
        add(number, "", {rules::kColours.begin(), rules::kColours.end()});
    }
    add(rules::kDangerZoneBoard, "_rnb", {MyColour::RED, MyColour::BLUE});
    add(rules::kDangerZoneBoard, "_yng", {MyColour::YELLOW, MyColour::GREEN});
    return names;
}

}  // namespace hangars::scenes
