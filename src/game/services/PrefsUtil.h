#pragma once

#include "game/services/SaveStore.h"

namespace hangars {

// The profile, in the file "savedata1": who the player is, what they own and what they have claimed.
class PrefsUtil : public SaveStore<SaveFile::Profile> {
public:
    // Identity.
    static constexpr const char* UserId = "id";            // string
    static constexpr const char* UserIdValidator = "ivo";  // encrypted string: must equal the id
    static constexpr const char* OriginalPID = "opd";  // encrypted string: the first id of this installation
    static constexpr const char* Password = "pwd";     // encrypted string
    static constexpr const char* Nickname = "nn";      // string
    static constexpr const char* UpdatedName = "unm";  // bool

    // Coins and records.
    static constexpr const char* Coins = "cns";           // long
    static constexpr const char* WinCount = "wno";        // int
    static constexpr const char* DrawCount = "dno";       // int
    static constexpr const char* LoseCount = "lno";       // int
    static constexpr const char* OfflineWinCount = "ow";  // int: local games won by a person

    // Free coins.
    static constexpr const char* LastTookDailyAwardDate = "lda";  // encrypted date
    static constexpr const char* LastBankruptRedeemDate = "brd";  // encrypted date
    static constexpr const char* BankruptRedeemTimes = "brt";     // encrypted int: claims made on that date
    static constexpr const char* LikedFacebook = "lfb";           // encrypted bool

    // Matchmaking.
    static constexpr const char* LastRoomName = "lrn";      // string
    static constexpr const char* FirstPlayerTimes = "fpt";  // int: matches in seat 0 less matches in another
    static constexpr const char* LastFriendID = "lfi";      // string

    // The application.
    static constexpr const char* StartedTimes = "st";         // int
    static constexpr const char* IsMute = "im";               // bool
    static constexpr const char* HasRated = "hr";             // bool
    static constexpr const char* Tutorial3DDiceTime = "t3d";  // int: times the hint was dismissed by a roll
    static constexpr const char* NewsViewed = "nvd";          // string list of "<news id>_<date shown>"
    static constexpr const char* LeaveTime = "lvt";           // time of going to the background
    static constexpr const char* LastInterstitialDisplayTime = "lid";  // time

    static void SaveIntegerArray(std::string_view tag, std::vector<int> values, bool encryption = false) {
        SaveIntArray(tag, std::move(values), encryption);
    }
    static void SaveStringList(std::string_view tag, std::vector<std::string> values,
                               bool encryption = false) {
        SaveStringArray(tag, std::move(values), encryption);
    }
    static std::optional<std::vector<std::string>> GetStringList(std::string_view tag,
                                                                 bool encryption = false) {
        return GetStringArray(tag, encryption);
    }
};

}  // namespace hangars
