#pragma once

namespace hangars::rules {

// The command codes and shared keys of the protocol (docs/protocol.md). A request is a prefix and a code;
// its reply carries the bare code.
struct ServerConstants {
    static constexpr const char* ACT_INIT = "in.";
    static constexpr const char* ACT_GAME = "ga.";
    static constexpr const char* ACT_LUCKY_WHEEL = "alw.";
    static constexpr const char* ACT_TREASURE_BOX = "tb.";
    static constexpr const char* ACT_DAILYREWARD = "dr.";

    // To the zone, without a prefix.
    static constexpr const char* GET_MY_RECORD = "gm";
    static constexpr const char* GET_USER_COUNT = "gc";
    static constexpr const char* ADD_FREE_COINS = "af";

    // Before a match.
    static constexpr const char* INIT_ME = "im";
    static constexpr const char* INIT_GAME = "ig";
    static constexpr const char* START_GAME = "sg";
    static constexpr const char* CAN_START_GAME = "cs";
    static constexpr const char* PLAYER_LEFT_BEFORE_START = "pb";
    static constexpr const char* LOBBY_ROOM_UPDATE = "lru";

    // In a match.
    static constexpr const char* ALIVE = "al";
    static constexpr const char* ROLLED = "ro";
    static constexpr const char* PLANE_SELECTED = "ps";
    static constexpr const char* GAME_ENDED = "ge";
    static constexpr const char* DRAW_REQUEST = "dr";
    static constexpr const char* DRAW_REPLY = "dy";
    static constexpr const char* RESIGN = "rs";
    static constexpr const char* RESIGN4X = "rs4";
    static constexpr const char* HELP_TO_PLAY = "hp";
    static constexpr const char* STATE_CHANGE = "sc";
    static constexpr const char* GET_REJOIN_DATA = "gr";
    static constexpr const char* SEND_EMOTION = "se";
    static constexpr const char* SEND_DEFINDED_SENTENCE = "sds";
    static constexpr const char* SEND_SENTENCE = "sst";
    static constexpr const char* THROW_ITEM = "thi";
    static constexpr const char* BUY_THROW_ITEM = "bti";

    // After a match. PLAYAGAIN_ROOM is the text of a private message.
    static constexpr const char* PLAYAGAIN_WANT = "pgw";
    static constexpr const char* PLAYAGAIN_EXIT = "pgx";
    static constexpr const char* PLAYAGAIN_ROOM = "pgr";

    static constexpr const char* LW_GET_SETTINGS = "lgs";
    static constexpr const char* LW_SPIN = "lsp";
    static constexpr const char* TREASURE_BOX_TAKE = "tt";
    static constexpr const char* TREASURE_BOX_RESET = "tr";
    static constexpr const char* DAILYREWARD_NORMAL_CLAIM = "dnc";
    static constexpr const char* DAILYREWARD_DOUBLE_CLAIM = "ddc";

    // Keys.
    static constexpr const char* PLAYER_INDEX = "pi";
    static constexpr const char* SENDER_INDEX = "si";
    static constexpr const char* TIME_PASSED = "tp";
    static constexpr const char* MESSAGE_ID = "mi";
    static constexpr const char* PLAYERS_GAMESTATE = "pgs";

    static constexpr int QUICK_MODE_PlANE_WIN_COUNT = 1;
};

// Why a "dy" says no: the answer, or an offer that ended unanswered. A game that reads only "rp" sees a no.
enum class DrawOfferEnd { Answered = 0, Lapsed = 1, AnswererAway = 2 };

// The keys of the parameter objects that the codes above carry, by message. A key names one value only within
// its message: "sp" is the pass flag of a roll report and the seconds of a rejoin reply. PLAYER_INDEX,
// SENDER_INDEX and TIME_PASSED above are keys as well.
struct ServerKeys {
    // Login request.
    static constexpr const char* kVersion = "ve";  // Also in "in.im", and by seat in "ig".
    static constexpr const char* kCountryCode = "cc";
    static constexpr const char* kDeviceType = "dt";
    static constexpr const char* kDeviceId = "di";
    static constexpr const char* kRoomGroups = "rl";  // Asked for with false; answered with the list.
    static constexpr const char* kIsDeveloper = "dv";
    static constexpr const char* kPassword = "pw";  // Also the room password of a friend invitation.

    // Login reply; several come back in the wheel's and the zone's replies.
    static constexpr const char* kNickname = "nn";  // Also in "in.im", "ig", "lru" and invitations.
    static constexpr const char* kPhotoId = "pi";   // The same key as PLAYER_INDEX.
    static constexpr const char* kServerVersion = "sv";
    static constexpr const char* kPlayerCount = "ct";
    static constexpr const char* kIsAdFree = "pc";
    static constexpr const char* kEggs = "eg";
    static constexpr const char* kBombs = "bo";
    static constexpr const char* kDung = "sh";
    static constexpr const char* kTomatoes = "to";
    static constexpr const char* kCheckedDays = "cd";
    static constexpr const char* kGameRecords = "gr";  // In "ig" followed by the player's id.
    static constexpr const char* kCoins = "cn";        // In "ig" followed by the player's id.
    static constexpr const char* kFreeCoinAmounts = "fc";
    static constexpr const char* kDailyRewardAmounts = "drw";  // Days 1 to 7 of the calendar.

    // Zone replies and requests.
    static constexpr const char* kIsInMaintenance = "dsl";
    static constexpr const char* kServerCoins = "con";
    static constexpr const char* kFreeCoinKind = "ft";
    // The free-coin kinds: values of kFreeCoinKind, and the keys of kFreeCoinAmounts.
    static constexpr const char* kBankruptHelp = "bkr";
    static constexpr const char* kDailyAward = "daw";
    static constexpr const char* kLikeReward = "fbl";
    static constexpr const char* kIsGranted = "is";
    static constexpr const char* kTreasureBoxData = "tbd";

    // Joining a game room ("in.im"), its start ("ig", "in.sg") and the four-player lobby ("lru").
    static constexpr const char* kGameType = "gt";
    static constexpr const char* kFirstPlays = "ft";
    static constexpr const char* kIsLobby = "isLB";
    static constexpr const char* kPlayerIds = "pd";
    static constexpr const char* kRoomGroupName = "rn";
    static constexpr const char* kRoomGroupType = "rt";
    static constexpr const char* kRoomGroupBase = "rb";
    static constexpr const char* kLobbyPlayers = "PDL";
    static constexpr const char* kLobbyPlayerId = "id";

    // Friend invitations and the play-again private message.
    static constexpr const char* kRoomId = "ri";
    static constexpr const char* kPlayAgainPassword = "rp";
    static constexpr const char* kPlayAgainNickname = "pn";

    // Match actions, reported and relayed.
    static constexpr const char* kActionString = "as";
    static constexpr const char* kActionId = "ai";
    static constexpr const char* kSwitchPlayer = "sp";
    static constexpr const char* kIsCountDownEnded = "ie";
    static constexpr const char* kIsHelpToPlay = "hp";
    static constexpr const char* kBet = "br";
    static constexpr const char* kChancesLeft = "cl";
    static constexpr const char* kGotRollBonus = "gr";
    static constexpr const char* kFinishedPlayers = "fp";
    static constexpr const char* kWinnerIndex = "wi";
    static constexpr const char* kWinnerId = "ws";
    static constexpr const char* kIsDisconnected = "dc";

    // Rejoin.
    static constexpr const char* kLastActionId = "la";
    static constexpr const char* kMissedActions = "aa";
    static constexpr const char* kMissedTimes = "at";
    static constexpr const char* kSecondsPassed = "sp";

    // Draw, chat, throw items and play again.
    static constexpr const char* kIsDrawAccepted = "rp";
    static constexpr const char* kDrawOfferEnd = "de";  // In "dy": a DrawOfferEnd, absent for an answer.
    static constexpr const char* kEmotion = "em";
    static constexpr const char* kMessage = "mg";
    static constexpr const char* kItemType = "it";
    static constexpr const char* kIsRightSide = "irs";
    static constexpr const char* kTargetIndex = "ti";
    static constexpr const char* kSenderUserId = "sfi";

    // Lucky wheel.
    static constexpr const char* kWheelSpinOption = "sd";  // Always 0.
    static constexpr const char* kWheelToken = "Token";
    static constexpr const char* kWheelPrizes = "ServerSetting";
    static constexpr const char* kWheelRewardType = "E_RewardType";
    static constexpr const char* kWheelQuantity = "Quantity";
    static constexpr const char* kWheelSpinsPerDay = "SpinsPerDay";
    static constexpr const char* kWheelRewardIndex = "RewardIndex";
    static constexpr const char* kWheelRemark = "Debug";
};

// What the game and the server must agree on besides the codes.
inline constexpr const char* kZoneName = "Ludo";
inline constexpr int kGamePort = 9933;
inline constexpr int kHttpPort = 8080;
inline constexpr const char* kGuestName = "guest";
inline constexpr const char* kFriendGroup = "FD";
inline constexpr const char* kLuckyWheelRoom = "Room_LuckyW_Mass";
inline constexpr const char* kRoomExtensionId = "LudoSFS";
inline constexpr const char* kRoomExtensionClass = "com.tarvelin.sfs.ludo.LudoRoomExtension";
inline constexpr const char* kRoomExtensionClass4X = "com.tarvelin.sfs.ludo.LudoRoomExtension4X";

// Why a login was refused. The numbers travel as the error code.
enum class LoginError { Refused = 3, Banned = 4, AlreadyLoggedIn = 6, ServerFull = 7, Maintenance = 8 };

}  // namespace hangars::rules
