/*
 * Turns a '#'-separated string into a room group and back. The reader checks the length, the field
 * count and the three numbers before it sets a field, so a refused string leaves the defaults. The
 * split fields are kept, which lets SetLanguage change the displayed name later without the
 * server's string.
 */
#include "game/entity/RoomGroup.h"

#include "engine/Log.h"
#include "game/entity/Fields.h"
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "rules/Bounds.h"

namespace hangars {
namespace {

// The server's strings end with kAds; only ToSaveString writes the last field.
enum Field : std::size_t {
    kId,
    kServerName,
    kEnglishName,
    kSimplifiedName,
    kTraditionalName,
    kCoinsRequired,
    kCoinsBase,
    kType,
    kAds,
    kPlayers,
};

constexpr int kPlayersInOfferedRooms = 2;
// Ten short fields, with a name in three languages. The group is saved for a rejoin, so no longer one is
// read.
constexpr std::size_t kLongestGroup = 512;

Field NameField(std::string_view languageCode) {
    if (languageCode == GameUtil::LANGUAGE_ZH_CN) return kSimplifiedName;
    if (languageCode == GameUtil::LANGUAGE_ZH_HK) return kTraditionalName;
    return kEnglishName;
}

}  // namespace

RoomGroup::RoomGroup(std::string_view roomGroupStr, std::string_view languageCode) {
    if (roomGroupStr.size() > kLongestGroup) return;
    const std::vector<std::string> fields = SplitFields(roomGroupStr);
    // Nine fields are enough; the tenth, the player count, is optional.
    if (fields.size() <= kAds) return;

    const std::optional<int> number = ParseWholeNumber(fields[kId]);
    const std::optional<int> required = ParseWholeNumber(fields[kCoinsRequired]);
    const std::optional<int> base = ParseWholeNumber(fields[kCoinsBase]);
    if (!number || !required || !base) return;

    id = *number;
    serverName = fields[kServerName];
    fields_ = fields;
    // SetLanguage reads fields_, so the assignment above has to come first.
    SetLanguage(languageCode);
    coinsRequired = rules::BoundCoinsAtOnce(*required);
    coinsBase = rules::BoundCoinsAtOnce(*base);
    roomGroupType = fields[kType];
    Log("-- RoomGroupType: {}", roomGroupType);
    showAds = fields[kAds] != "F";
    playerRequired = kPlayersInOfferedRooms;
    if (fields.size() > kPlayers) {
        playerRequired = ParseWholeNumber(fields[kPlayers]).value_or(playerRequired);
    }
}

// Such a group has no split fields, so SetLanguage leaves its displayName empty.
RoomGroup RoomGroup::ForFriends(int playerRequired) {
    RoomGroup group;
    group.roomGroupType = kFriend;
    group.serverName = kFriend;
    group.playerRequired = playerRequired;
    return group;
}

void RoomGroup::SetLanguage(std::string_view languageCode) {
    if (!fields_.empty()) displayName = fields_[NameField(languageCode)];
}

// The displayed name fills all three language fields, so a group read back keeps it in whatever
// language is set. With id 3 and coins of 100 and 50 the text can be "3#a#b#b#b#100#50#N#T#2".
std::string RoomGroup::ToSaveString() const {
    return fmt::format("{0}#{1}#{2}#{2}#{2}#{3}#{4}#{5}#{6}#{7}", id, serverName, displayName, coinsRequired,
                       coinsBase, roomGroupType, showAds ? "T" : "F", playerRequired);
}

}  // namespace hangars
