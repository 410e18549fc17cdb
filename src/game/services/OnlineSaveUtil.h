#pragma once

#include "game/services/SaveStore.h"

namespace hangars {

// All that is needed to rejoin an online match, in the file "savedata2".
class OnlineSaveUtil : public SaveStore<SaveFile::OnlineMatch> {
public:
    // The match.
    static constexpr const char* ServerRoomID = "srd";   // int: -1 when there is nothing to rejoin
    static constexpr const char* ServerGroupID = "sgd";  // string
    static constexpr const char* LastGameType = "lgt";   // int: a GameType
    static constexpr const char* RoomGroup = "rg";       // string: the group's save string
    static constexpr const char* MapID = "mi";           // int
    static constexpr const char* Speed = "ps";           // int: 0 normal, 1 fast

    // The seats, in the server's order.
    static constexpr const char* PlayerIDs = "pid";        // encrypted string array
    static constexpr const char* PlayerNicknames = "pnn";  // string array
    static constexpr const char* PlayerPhotoIds = "ppi";   // string array
    static constexpr const char* PlayerVersions = "pv";    // int array
    static constexpr const char* PlayerRecords = "pr";     // string array
    static constexpr const char* PlayerCoins = "pc";       // long array
    static constexpr const char* PlayerColours = "pcl";    // int array
    static constexpr const char* PlayerStates = "pgs";     // int array: each an E_PlayerState
    static constexpr const char* PlaneData = "pd";         // string array; the seat index follows the tag
    static constexpr const char* PlanePosition = "pp";     // string; the seat index follows the tag

    // How far the match has come.
    static constexpr const char* LastActionTime = "lat";           // time
    static constexpr const char* LastActionID = "lai";             // int
    static constexpr const char* LastAction = "la";                // string
    static constexpr const char* BetRatio = "br";                  // int
    static constexpr const char* HasRatioCount = "hr";             // bool: my first roll has been counted
    static constexpr const char* DrawRequestTimesRemain = "dr";    // int
    static constexpr const char* RoundRemainToShowButtons = "rs";  // int: until draw and resign show
    static constexpr const char* Rolled6Count = "r6";              // int: my sixes in a row
};

}  // namespace hangars
