#pragma once

#include "game/services/SaveStore.h"

namespace hangars {

// The local game that can be continued, its options and its statistics, in the file "savedata3".
class LocalSaveUtil : public SaveStore<SaveFile::LocalGame> {
public:
    // The game. The arrays are in the order of the seat list.
    static constexpr const char* HaveSave = "hs";             // bool
    static constexpr const char* LastAction = "la";           // string
    static constexpr const char* IsHumanArr = "ih";           // bool array
    static constexpr const char* ColourArr = "ca";            // int array
    static constexpr const char* IsFinishedArr = "if";        // bool array
    static constexpr const char* RankArr = "ra";              // int array: 9 while unranked
    static constexpr const char* Rolled6Count = "r6";         // int: sixes in a row in this turn
    static constexpr const char* PlaneData = "pd";            // string array; the seat index follows the tag
    static constexpr const char* PlanePosition = "pp";        // string; the seat index follows the tag
    static constexpr const char* DangerZoneProgress = "dzp";  // int

    // Options, which outlive the game.
    static constexpr const char* Difficulty = "dc";         // int: a Difficulty
    static constexpr const char* TakeOffType = "to";        // int: see GameUtil::SetTakeOffNumbers
    static constexpr const char* Unlimited6 = "u6";         // bool
    static constexpr const char* MapID = "mi";              // int
    static constexpr const char* CanStack = "cs";           // bool, per board
    static constexpr const char* EnabledDangerZone = "dz";  // bool, per board
    static constexpr const char* Speed = "sp";              // int: 0 normal, 1 fast
    static constexpr const char* CanShake = "csk";          // bool
    static constexpr const char* EnabledZoom = "ez";        // bool
    static constexpr const char* AutoZoom = "az";           // bool
    static constexpr const char* IS3DDice = "i3";           // bool
    static constexpr const char* EnableDualDice = "edc";    // bool

    // The match record: int arrays with one entry for each colour.
    static constexpr const char* MRKilledPlaneCount = "kp";
    static constexpr const char* MRBeingKilledPlaneCount = "bk";
    static constexpr const char* MRTotalSteps = "ts";
    static constexpr const char* MRFlyTimes = "ft";
    static constexpr const char* MRRolled6Count = "m6";
    static constexpr const char* MRRolled3SixCount = "m3";

    // The tag of an option that differs by board: "cs" for board 0, "cs_12" for board 12.
    static std::string GetMapSaveString(const std::string& id, int mapID) {
        return mapID == 0 ? id : id + "_" + std::to_string(mapID);
    }
};

}  // namespace hangars
