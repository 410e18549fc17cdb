#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hangars {

// One group of online rooms with its stake, as the server offers it at login. GameUtil keeps the
// offered groups and the group of the match being played.
class RoomGroup {
public:
    static constexpr const char* kNormal = "N";
    static constexpr const char* kRatioZone = "R";
    static constexpr const char* kFriend = "FD";  // Both the type and the server name of friend rooms.

    RoomGroup() : roomGroupType(kNormal) {}
    // Reads a string of the server or of ToSaveString. A malformed one leaves every field at its default.
    RoomGroup(std::string_view roomGroupStr, std::string_view languageCode);
    static RoomGroup ForFriends(int playerRequired);

    bool IsRatioZone() const { return roomGroupType == kRatioZone; }
    std::string ToSaveString() const;
    // Changes `displayName` to the name that the group was given in that language.
    void SetLanguage(std::string_view languageCode);

    int id = 0;
    std::string serverName;
    std::string displayName;
    int coinsRequired = 0;
    int coinsBase = 0;
    int playerRequired = 1;
    std::string roomGroupType;
    bool showAds = true;
    bool isQuickMode = false;  // A seat finishes with its first plane.

private:
    std::vector<std::string> fields_;  // Of the string that it was read from.
};

}  // namespace hangars
