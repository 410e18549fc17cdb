/*
 * Paints a board by passing one Airfield and one Svg through six layer painters, and registers
 * such pictures by name. The layers run from the ground up, because an SVG shape covers those
 * written before it. The board itself is fetched and painted inside the registered painter, not
 * while the names are collected.
 */
#include "scenes/board/BoardPictures.h"

#include "engine/draw/Pictures.h"
#include "scenes/board/Layers.h"

namespace hangars::scenes {

std::string PaintBoard(const rules::Board& board, const std::vector<MyColour>& shown, bool isDangerZoneOn) {
    const board::Airfield airfield(board, shown, isDangerZoneOn);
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
    const auto add = [&](int number, std::string suffix, const board::Colours& shown, bool isDangerZoneOn) {
        names.push_back("_Map/map_" + std::to_string(number) + suffix);
        // The captures are copies, as the painter runs after the arguments of `add` are gone.
        pictures.AddPainter(names.back(), [number, shown, isDangerZoneOn] {
            return PaintBoard(rules::GetBoard(number), shown, isDangerZoneOn);
        });
    };
    const board::Colours all(rules::kColours.begin(), rules::kColours.end());
    for (int number = 0; number < rules::kBoardCount; ++number) add(number, "", all, false);
    for (const bool isDangerZoneOn : {false, true}) {
        const std::string zone = isDangerZoneOn ? "_dz" : "";
        // The loop above has already added this board in all colours without the zone, so only the
        // second pass adds it here.
        if (isDangerZoneOn) add(rules::kDangerZoneBoard, zone, all, true);
        add(rules::kDangerZoneBoard, "_rnb" + zone, {MyColour::RED, MyColour::BLUE}, isDangerZoneOn);
        add(rules::kDangerZoneBoard, "_yng" + zone, {MyColour::YELLOW, MyColour::GREEN}, isDangerZoneOn);
    }
    return names;
}

}  // namespace hangars::scenes
